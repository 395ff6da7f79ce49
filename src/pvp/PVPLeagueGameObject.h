#pragma once
#include "pvp/PVPLeague.h"

#include <vector>

class GameObject;

// A badge object shown for one league.
struct PVPLeagueGameObject {
    PVPLeague League = PVPLeague::NONE;
    GameObject* Obj = nullptr;

    // Shows the badge of that league id and hides every other one.
    static void ShowOnly(const std::vector<PVPLeagueGameObject>& badges, int leagueID);
};
