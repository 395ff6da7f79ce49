/*
 * Feeds the time-spent mission one step per second of accumulated frame time.
 */
#include "battle/GameTimer.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "missions/MissionsManager.h"

void GameTimer::Awake() { world().DontDestroyOnLoad(gameObject); }

void GameTimer::Update()
{
    inGameTimer += Time::deltaTime();
    if (inGameTimer >= 1.0f) {
        // Keeps the remainder: 1.02 leaves 0.02.
        inGameTimer -= 1.0f;
        MissionsManager::Instance()->IncrementMission(MissionType::TimeSpent, 1);
    }
}
