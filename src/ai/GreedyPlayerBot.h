#pragma once
#include "ai/PlayerBot.h"

// Plays the player's side the way a beginner would, for simulated battles: once a second, the
// strongest free area attacks the nearest foreign area it clearly outnumbers.
class GreedyPlayerBot : public PlayerBot {
public:
    static constexpr int SafetyMargin = 2;

    GreedyPlayerBot() : PlayerBot(1.0f) { }

protected:
    void Decide() override;
};
