#include "ai/DecisionCounts.h"

#include "battle/Area.h"
#include "battle/Unit.h"

#include <algorithm>

namespace {
constexpr auto ByArea = [](const auto& entry, const Area* area) { return entry.first < area; };
}

DecisionCounts::DecisionCounts(const std::vector<Area*>& areas, const std::vector<Unit*>& walking, int group)
{
    for (const Area* area : areas) {
        (area->GroupID == group ? mine : others) += area->UnitsCount;
        headings.emplace_back(area, Heading{});
    }
    std::sort(headings.begin(), headings.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    headings.erase(std::unique(headings.begin(), headings.end(),
                               [](const auto& a, const auto& b) { return a.first == b.first; }),
                   headings.end());

    for (const Unit* unit : walking) {
        (unit->GroupID == group ? mine : others) += 1;
        auto it = std::lower_bound(headings.begin(), headings.end(), unit->AreaDestination, ByArea);
        if (it == headings.end() || it->first != unit->AreaDestination)
            continue;
        it->second.all += 1;
        if (unit->GroupID >= 0 && unit->GroupID < GroupSlots)
            it->second.byGroup[unit->GroupID] += 1;
    }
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
    auto it = std::lower_bound(headings.begin(), headings.end(), &area, ByArea);
    return it != headings.end() && it->first == &area ? it->second : nowhere;
}

int DecisionCounts::OfGroup(const Heading& heading, int group)
{
    return group >= 0 && group < GroupSlots ? heading.byGroup[group] : 0;
}
