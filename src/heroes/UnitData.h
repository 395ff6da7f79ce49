#pragma once
#include "heroes/Perk.h"
#include "heroes/Quality.h"

#include <string>

// One hero of the catalogue: its id, quality and up to five perks (empty slots hold NONE).
class UnitData {
public:
    UnitData(std::string id, ::Quality quality, Perk perk1, Perk perk2 = Perk::NONE, Perk perk3 = Perk::NONE,
             Perk perk4 = Perk::NONE, Perk perk5 = Perk::NONE);

    std::string UnitID;
    ::Quality Quality;
    Perk Perk1;
    Perk Perk2;
    Perk Perk3;
    Perk Perk4;
    Perk Perk5;

    // Any slot; so HasPerk(NONE) is true when a slot is empty.
    bool HasPerk(Perk perk) const;
};
