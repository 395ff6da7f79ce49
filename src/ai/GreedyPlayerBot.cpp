#include "ai/GreedyPlayerBot.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <glm/geometric.hpp>

void GreedyPlayerBot::Update()
{
    if (!GameplayManager::Instance()->IsGameActive)
        return;
    timer += Time::deltaTime();
    if (timer < DecisionInterval)
        return;
    timer = 0.0f;
    Decide();
}

void GreedyPlayerBot::Decide()
{
    std::vector<Area*> own, foreign;
    for (Area* area : GameplayManager::Instance()->Areas)
        (area->GroupID == PlayerGroup ? own : foreign).push_back(area);
    std::stable_sort(own.begin(), own.end(), [](const Area* a, const Area* b) { return a->UnitsCount > b->UnitsCount; });
    for (Area* from : own) {
        if (from->IsSennding)
            continue;
        const glm::vec3 origin = from->transform().position();
        std::vector<Area*> targets = foreign;
        std::stable_sort(targets.begin(), targets.end(), [&](const Area* a, const Area* b) {
            return glm::distance(origin, a->transform().position()) < glm::distance(origin, b->transform().position());
        });
        for (Area* to : targets)
            if (from->UnitsCount >= to->UnitsCount + SafetyMargin) {
                from->SendUnitsToArea(to);
                ++OrdersGiven;
                return;
            }
    }
}
