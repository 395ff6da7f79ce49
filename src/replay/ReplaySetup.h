#pragma once
#include "progress/PVP_UserData.h"
#include "replay/Replay.h"

#include <vector>

// Puts a battle's start back as a replay recorded it, on a fresh save.
class ReplaySetup {
public:
    // The player's side: level, league, hero and its level, colour, upgrades.
    static void ApplyPlayer(const Replay& replay);
    // The PvP opponents as matchmaking drew them.
    static std::vector<PVP_UserData> Opponents(const Replay& replay);
};
