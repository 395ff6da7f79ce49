#pragma once
#include <vector>

class Unit;

// Finds the unit a walking unit fights this frame: the first unit of another group, in the order
// of the walking list, that stands closer than the fight distance.
class OpponentSearch {
public:
    virtual ~OpponentSearch() = default;
    virtual Unit* FindOpponent(const Unit& seeker, const std::vector<Unit*>& walking) = 0;
    // The unit has just left the walking list (killed or landed).
    virtual void Forget(const Unit& unit) = 0;
};
