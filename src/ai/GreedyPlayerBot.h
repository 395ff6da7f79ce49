#pragma once
#include "engine/core/Component.h"

// Plays the player's side the way a beginner would, for simulated battles: once a second, the
// strongest free area attacks the nearest foreign area it clearly outnumbers.
class GreedyPlayerBot : public Component {
public:
    static constexpr int SafetyMargin = 2;

    float DecisionInterval = 1.0f;
    int OrdersGiven = 0;

    void Update() override;

private:
    void Decide();
    float timer = 0.0f;
};
