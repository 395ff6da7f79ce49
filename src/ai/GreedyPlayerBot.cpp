/*
 * Gives at most one order per decision: an own area that is already sending, or that outnumbers no
 * target by the margin, passes the turn to the next strongest.
 */
#include "ai/GreedyPlayerBot.h"

#include "ai/AreasByDistance.h"
#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "common/GroupIds.h"
#include "engine/core/GameObject.h"

#include <algorithm>

void GreedyPlayerBot::Decide()
{
    std::vector<Area*> own, foreign;
    for (Area* area : GameplayManager::Instance()->Areas)
        (area->GroupID == GroupIds::Player ? own : foreign).push_back(area);
    std::stable_sort(own.begin(), own.end(),
                     [](const Area* a, const Area* b) { return a->UnitsCount > b->UnitsCount; });
    for (Area* from : own) {
        if (from->IsSennding)
            continue;
        const std::vector<Area*> targets = AreasByDistance(foreign, from->transform().position());
        // With the margin of 2, a garrison of 10 attacks one of 8 but not one of 9.
        for (Area* to : targets)
            if (from->UnitsCount >= to->UnitsCount + SafetyMargin) {
                from->SendUnitsToArea(to);
                ++OrdersGiven;
                return;
            }
    }
}
