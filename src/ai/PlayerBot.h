#pragma once
#include "engine/core/Component.h"

// A bot on the player's side of a simulated battle: it decides at a fixed rhythm while the
// battle runs, and gives its orders through the same send the player's drag uses.
class PlayerBot : public Component {
public:
    static constexpr int PlayerGroup = 1;

    explicit PlayerBot(float decisionInterval) : DecisionInterval(decisionInterval) { }

    float DecisionInterval;
    int OrdersGiven = 0;

    void Update() override;

protected:
    virtual void Decide() = 0;

private:
    float timer = 0.0f;
};
