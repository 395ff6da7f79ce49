#pragma once
#include "engine/core/Component.h"

class AIEnemy;

namespace online {

class LockstepBattle;

// A bot in an online player's seat, for tests and headless runs: once a second of battle it
// takes the best order the enemy computer's scoring sees for its side and queues it as the
// player's drag would. It draws nothing from the battle's generator, which only the battle itself
// may use, so a bot in one game of a room keeps every game in step.
class LockstepBot : public Component {
public:
    LockstepBattle* Battle = nullptr;
    float DecisionSeconds = 1.0f;
    int OrdersQueued = 0;

    void Update() override;
    void References(ReferenceVisitor& v) override;

private:
    AIEnemy* scorer = nullptr;
    float timer = 0.0f;
};

}
