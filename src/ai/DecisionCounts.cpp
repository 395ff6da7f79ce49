/*
 * Sums the garrisons and walking units of both sides once, then combines those totals with the
 * walking counts for each pair of areas asked about.
 */
#include "ai/DecisionCounts.h"

#include "battle/Area.h"
#include "battle/WalkingUnits.h"

DecisionCounts::DecisionCounts(const std::vector<Area*>& areas, const WalkingUnits& walking, int group)
    : walking(walking)
{
    for (const Area* area : areas)
        (area->GroupID == group ? mine : others) += area->UnitsCount;
    const int mineWalking = walking.OfGroup(group);
    mine += mineWalking;
    // Every walker outside the group counts here: of 10 walking with 4 ours, 6 are added.
    others += static_cast<int>(walking.size()) - mineWalking;
}

OptionCounts DecisionCounts::Of(const Area& from, const Area& to) const
{
    OptionCounts counts;
    counts.toSupport = walking.Towards(to, to.GroupID);
    counts.fromThreat = walking.Towards(from) - walking.Towards(from, to.GroupID);
    counts.toThreat = walking.Towards(to) - counts.toSupport;
    counts.mine = mine;
    counts.others = others;
    return counts;
}
