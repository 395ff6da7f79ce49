/*
 * Adds a set of handlers to one manager's events and keeps their tokens, so that Release can take
 * them off together.
 */
#include "replay/BattleSubscription.h"

#include "battle/GameplayManager.h"

void BattleSubscription::Listen(GameplayManager& listened, Handlers handlers)
{
    // Lets go of the former manager before its tokens are overwritten.
    Release();
    gameplay = &listened;
    starting = gameplay->BattleStarting.Add(std::move(handlers.starting));
    if (handlers.ordered)
        ordered = gameplay->PlayerOrdered.Add(std::move(handlers.ordered));
    decided = gameplay->BattleDecided.Add(std::move(handlers.decided));
    clearing = gameplay->BoardClearing.Add(std::move(handlers.clearing));
}

void BattleSubscription::Release()
{
    // Makes a repeated Release do nothing.
    if (!gameplay)
        return;
    gameplay->BattleStarting.Remove(starting);
    gameplay->PlayerOrdered.Remove(ordered);
    gameplay->BattleDecided.Remove(decided);
    gameplay->BoardClearing.Remove(clearing);
    gameplay = nullptr;
}
