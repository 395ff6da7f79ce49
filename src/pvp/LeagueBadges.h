#pragma once
#include "pvp/PVPLeague.h"

class Sprite;

// The badge of every league, painted by the game: a shield in the tier's metal with one to three
// stars for the steps inside a tier (3 is the lowest) and a crown for Grand Master.
namespace LeagueBadges {

const Sprite& Of(PVPLeague league);

}
