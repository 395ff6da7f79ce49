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
    const std::uint32_t size = std::bit_ceil(std::max(MinimumPlaces, static_cast<std::uint32_t>(4 * areas.size())));
    places.assign(size, nullptr);
    headings.resize(size);
    shift = 64 - std::countr_zero(size);
    for (const Area* area : areas) {
        (area->GroupID == group ? mine : others) += area->UnitsCount;
        places[PlaceOf(area)] = area;
    }

    int mineWalking = 0;
    for (const Unit* unit : walking) {
        const int unitGroup = unit->GroupID;
        mineWalking += unitGroup == group;
        const std::uint32_t place = PlaceOf(unit->AreaDestination);
        if (!places[place])
            continue; // an area off the battle's list, or none
        Heading& heading = headings[place];
        heading.all += 1;
        heading.byGroup[unitGroup >= 0 && unitGroup < GroupSlots ? unitGroup : OtherGroups] += 1;
    }
    mine += mineWalking;
    others += static_cast<int>(walking.size()) - mineWalking;
}

std::uint32_t DecisionCounts::PlaceOf(const Area* area) const
{
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(area));
    auto place = static_cast<std::uint32_t>((address * 0x9E3779B97F4A7C15ull) >> shift);
    const std::uint32_t mask = static_cast<std::uint32_t>(places.size()) - 1;
    while (places[place] && places[place] != area)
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
    // An area off the battle's list lands on a free place, whose counts stay at nought.
    return headings[PlaceOf(&area)];
}

int DecisionCounts::OfGroup(const Heading& heading, int group)
{
    return group >= 0 && group < GroupSlots ? heading.byGroup[group] : 0;
}
