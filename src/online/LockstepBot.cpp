/*
 * Once enough active battle time has passed, asks a scorer made on first use for options and
 * queues the first one as the local side's order. Time does not count while the update returns
 * early.
 */
#include "online/LockstepBot.h"

#include "ai/AIEnemy.h"
#include "battle/GameplayManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Time.h"
#include "online/LockstepBattle.h"

namespace online {

void LockstepBot::Update()
{
    if (!Battle || Battle->Result() || Battle->ComputerPlays(Battle->LocalGroup()) ||
        !GameplayManager::Instance()->IsGameActive)
        return;
    timer += Time::deltaTime();
    if (timer < DecisionSeconds)
        return;
    timer = 0.0f;
    if (!scorer) {
        // Scores only: switched off, it never plays, and out of PvP its scoring draws nothing.
        scorer = world().CreateGameObject("LockstepBotScorer", gameObject)->AddComponent<AIEnemy>();
        scorer->SetEnabled(false);
    }
    scorer->GroupID = Battle->LocalGroup();
    const std::vector<AIEnemy::Action> options = scorer->Decide();
    // The timer is already back at zero, so a round without a usable option waits another full
    // DecisionSeconds before scoring again.
    if (options.empty() || !options.front().From || !options.front().To)
        return;
    Battle->QueueLocalOrder(options.front().From, options.front().To);
    ++OrdersQueued;
}

void LockstepBot::References(ReferenceVisitor& v) { v.Ref("Battle", Battle); }

}
