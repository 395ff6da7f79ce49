#pragma once
#include "progress/Country.h"

class Sprite;

// The flag of every country a PvP player can come from, painted by the game in a simplified
// flat style (3:2, rounded corners) that stays recognisable at card size.
namespace CountryFlags {

const Sprite& Of(Country country);

}
