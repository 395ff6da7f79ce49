#pragma once
#include "battle/UnitsManager.h"

#include <vector>

// The hero look catalogue of the battle scene: one small top-down figure per hero, facing up,
// white where the group's fighter colour shows and dark where details stay dark.
class HeroLooks {
public:
    static std::vector<UnitsManager::UnitData> Catalogue();
};
