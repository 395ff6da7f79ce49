#include "battle/GameTimer.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

void GameTimer::Awake() { world().DontDestroyOnLoad(gameObject); }

void GameTimer::Update()
{
    inGameTimer += Time::deltaTime();
    if (inGameTimer >= 1.0f) {
        inGameTimer -= 1.0f;
        // The TimeSpent mission report goes here once missions are tracked.
    }
}
