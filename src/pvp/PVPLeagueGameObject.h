#pragma once
#include "pvp/PVPLeague.h"

#include <vector>

class GameObject;
class ReferenceVisitor;

// A badge object shown for one league.
struct PVPLeagueGameObject {
    PVPLeague League = PVPLeague::NONE;
    GameObject* Obj = nullptr;

    // Shows the badge of that league id and hides every other one.
    static void ShowOnly(const std::vector<PVPLeagueGameObject>& badges, int leagueID);
    // Lists a screen's badges as its "LeagueBadges" references: at least one, none empty.
    static void References(ReferenceVisitor& v, const std::vector<PVPLeagueGameObject>& badges);
};
