#pragma once
#include "pvp/PVPLeague.h"

// One league's rating band: ScoreMinimum is inclusive, reaching ScoreMaximum promotes.
struct PVPLeagueData {
    PVPLeague League = PVPLeague::NONE;
    int ScoreMinimum = 0;
    int ScoreMaximum = 0;
};
