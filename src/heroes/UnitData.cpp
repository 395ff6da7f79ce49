/*
 * Stores a hero's perk slots as given and answers a perk query by comparing all five.
 */
#include "heroes/UnitData.h"

UnitData::UnitData(std::string id, ::Quality quality, Perk perk1, Perk perk2, Perk perk3, Perk perk4, Perk perk5)
    : UnitID(std::move(id)), Quality(quality), Perk1(perk1), Perk2(perk2), Perk3(perk3), Perk4(perk4), Perk5(perk5)
{
}

bool UnitData::HasPerk(Perk perk) const
{
    return Perk1 == perk || Perk2 == perk || Perk3 == perk || Perk4 == perk || Perk5 == perk;
}
