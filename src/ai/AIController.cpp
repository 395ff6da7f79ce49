/*
 * Drives one group on a timer: Update adds up frame time and, once WaitTime has passed, draws a
 * new wait and makes a decision. The decision sends units from each area the group owns to the
 * nearest area it does not. The list of owned areas is rebuilt at the start, whenever units reach
 * an area, and again just before deciding, so it matches current ownership.
 */
#include "ai/AIController.h"

#include "ai/AreasByDistance.h"
#include "battle/Area.h"
#include "battle/EventsManager.h"
#include "battle/GameplayManager.h"
#include "common/DebugVORN.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <string>

namespace AI {

void AIController::OnEnable()
{
    aiType = AiType::Easy;
    reachedAreaToken = EventsManager::OnUnitReachedArea->Add([this](int groupId) { CheckAreas(groupId); });
}

void AIController::OnDisable() { EventsManager::OnUnitReachedArea->Remove(reachedAreaToken); }

void AIController::Start() { CheckAreas(GroupID); }

void AIController::initAI() { aiType = AiType::Easy; }

void AIController::CheckAreas(int /*GroupId*/)
{
    myAreas.clear();
    for (Area* area : GameplayManager::Instance()->Areas)
        if (area->GroupID == GroupID)
            myAreas.push_back(area);
}

void AIController::SetTimer()
{
    // Other types keep the WaitTime they already have.
    if (aiType != AiType::Easy)
        return;
    // The integer range leaves out its upper end, so 19 is the longest wait.
    WaitTime = static_cast<float>(Random::Global().Range(10, 20));
    DebugVORN::Log("AI " + std::to_string(GroupID) + " waits " + std::to_string(static_cast<int>(WaitTime)) + " s");
}

void AIController::Update()
{
    waitTimer += Time::deltaTime();
    if (waitTimer < WaitTime)
        return;
    waitTimer = 0.0f;
    SetTimer();
    MakeDecision();
}

void AIController::MakeDecision()
{
    DebugVORN::Log("AI " + std::to_string(GroupID) + " Makes Decision");
    CheckAreas(GroupID);
    std::vector<Area*> others;
    for (Area* area : GameplayManager::Instance()->Areas)
        if (area->GroupID != GroupID)
            others.push_back(area);
    // The front() below needs at least one target.
    if (others.empty())
        return;
    for (Area* from : myAreas) {
        Area* nearest = AreasByDistance(others, from->transform().position()).front();
        from->SendUnitsToArea(nearest);
    }
}

}
