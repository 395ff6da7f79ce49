#pragma once
#include "battle/OpponentSearch.h"

// The fight test as first written: every unit scans the whole walking list. Slow, plainly right,
// and the yardstick the fight grid is held to.
class PairwiseOpponentSearch : public OpponentSearch {
public:
    Unit* FindOpponent(const Unit& seeker, const std::vector<Unit*>& walking) override;
    void Forget(const Unit&) override { }
};
