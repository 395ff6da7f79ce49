#include "ai/DecisionCounts.h"

#include "battle/Area.h"
#include "battle/Unit.h"

#include <algorithm>
#include <bit>

namespace {
constexpr std::uint32_t MinimumPlaces = 16;
}

DecisionCounts::DecisionCounts(const std::vector<Area*>& areas, const std::vector<Unit*>& walking, int group)
{
    // At most a quarter full, so that probes stay short.
    const std::uint32_t places = std::bit_ceil(std::max(MinimumPlaces, static_cast<std::uint32_t>(4 * areas.size())));
    table.resize(places);
    shift = 64 - std::countr_zero(places);
    for (const Area* area : areas) {
        (area->GroupID == group ? mine : others) += area->UnitsCount;
        table[PlaceOf(area)].area = area;
    }

    for (const Unit* unit : walking) {
        (unit->GroupID == group ? mine : others) += 1;
        Heading& heading = table[PlaceOf(unit->AreaDestination)];
        if (!heading.area)
            continue; // an area off the battle's list, or none
        heading.all += 1;
        if (unit->GroupID >= 0 && unit->GroupID < GroupSlots)
            heading.byGroup[unit->GroupID] += 1;
    }
}

std::uint32_t DecisionCounts::PlaceOf(const Area* area) const
{
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(area));
    auto place = static_cast<std::uint32_t>((address * 0x9E3779B97F4A7C15ull) >> shift);
    const std::uint32_t mask = static_cast<std::uint32_t>(table.size()) - 1;
    while (table[place].area && table[place].area != area)
        place = (place + 1) & mask;
    return place;
}

OptionCounts DecisionCounts::Of(const Area& from, const Area& to) const
{
    const Heading& towardsFrom = Towards(from);
    const Heading& towardsTo = Towards(to);
    OptionCounts counts;
    counts.toSupport = OfGroup(towardsTo, to.GroupID);
    counts.fromThreat = towardsFrom.all - OfGroup(towardsFrom, to.GroupID);
    counts.toThreat = towardsTo.all - counts.toSupport;
    counts.mine = mine;
    counts.others = others;
    return counts;
}

const DecisionCounts::Heading& DecisionCounts::Towards(const Area& area) const
{
    // An area off the battle's list lands on a free place: nobody heads there.
    return table[PlaceOf(&area)];
}

int DecisionCounts::OfGroup(const Heading& heading, int group)
{
    return group >= 0 && group < GroupSlots ? heading.byGroup[group] : 0;
}
