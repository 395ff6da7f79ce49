#pragma once
#include "pvp/PVPLeague.h"

class Sprite;

// The badge image of a league.
struct PVPLeagueBadge {
    PVPLeague League = PVPLeague::NONE;
    const Sprite* Badge = nullptr;
};
