/*
 * Adds up frame time while the game is active and calls Decide when the interval is reached.
 */
#include "ai/PlayerBot.h"

#include "battle/GameplayManager.h"
#include "engine/core/Time.h"

void PlayerBot::Update()
{
    if (!GameplayManager::Instance()->IsGameActive)
        return;
    timer += Time::deltaTime();
    if (timer < DecisionInterval)
        return;
    // Time beyond the interval is dropped, so a long frame brings one decision, not several.
    timer = 0.0f;
    Decide();
}
