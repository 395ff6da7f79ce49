/*
 * Counts, from the live GameplayManager lists, the units and garrisons that weigh on one order
 * between two areas.
 */
#include "support/reference/RecountedOptionCounts.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/Unit.h"

OptionCounts RecountedOptionCounts(const Area& from, const Area& to, int group)
{
    const GameplayManager* gameplay = GameplayManager::Instance();
    OptionCounts counts;
    // A walking unit counts as mine or others, and once more for an area it is heading to.
    for (const Unit* unit : gameplay->Units) {
        (unit->GroupID == group ? counts.mine : counts.others) += 1;
        if (unit->AreaDestination == &to)
            (unit->GroupID == to.GroupID ? counts.toSupport : counts.toThreat) += 1;
        if (unit->AreaDestination == &from && unit->GroupID != to.GroupID)
            counts.fromThreat += 1;
    }
    // Garrisons add their whole size, on top of the walkers.
    for (const Area* area : gameplay->Areas)
        (area->GroupID == group ? counts.mine : counts.others) += area->UnitsCount;
    return counts;
}
