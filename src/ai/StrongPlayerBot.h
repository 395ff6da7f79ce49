#pragma once
#include "ai/PlayerBot.h"

#include <vector>

class Area;
class BattleForecast;

// Plays the player's side the way a skilled player would, for simulated battles. Four times a
// second it reckons what every area will hold when units sent now would get there, counting the
// units already on the road and the production on the way. It first saves an area that is about
// to fall, then makes the capture that costs least in units and time, joining several areas for
// a target no single one can take, and otherwise moves full garrisons up to the front.
class StrongPlayerBot : public PlayerBot {
public:
    StrongPlayerBot() : PlayerBot(0.25f) { }

protected:
    void Decide() override;

private:
    struct Attack {
        std::vector<Area*> sources;
        Area* target = nullptr;
        float score = 0.0f;
    };

    // Sends help to an own area the forecast sees falling; false when none is needed or none helps.
    bool Defend(const BattleForecast& forecast, const std::vector<Area*>& own, std::vector<Area*>& doomed);
    Attack BestAttackOn(const BattleForecast& forecast, Area* target, const std::vector<Area*>& sources) const;
    void MoveUpFullGarrison(const std::vector<Area*>& own, const std::vector<Area*>& foreign);
    void Send(Area* from, Area* to);
};
