/*
 * Searches a stats record's perk list; a record without perks answers false.
 */
#include "heroes/UnitDataDetails.h"

#include <algorithm>

bool UnitDataDetails::HasPerk(Perk perk) const { return std::ranges::find(Perks, perk) != Perks.end(); }
