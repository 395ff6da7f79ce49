#pragma once
#include "heroes/Perk.h"

#include <optional>
#include <string>
#include <vector>

// The stats of one hero at one level, made for a battle and owned by it.
class UnitDataDetails {
public:
    std::optional<std::string> UnitID; // not filled by the generator
    std::vector<Perk> Perks; // in slot order, empty slots skipped
    std::vector<float> Values; // the value of each of Perks
    float MoveSpeed = 0;
    float DoubleUnit = 0;
    float Shield = 0;
    float Money = 0;
    float MaxUnits = 0;

    bool HasPerk(Perk perk) const;
};
