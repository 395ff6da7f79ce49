#pragma once
#include "missions/MissionsManager.h"
#include "progress/Progress.h"

// The rung a ladder shows: rung number Level of the record, or the top rung once Level has
// reached it. The record is null when the save has none for the type.
struct AchievementRung {
    Progress::Game::Achievement* record = nullptr;
    const MissionsManager::Mission* rung = nullptr;
    bool isMax = false;
};

// Moving up the achievement ladders: which rung a ladder is on and claiming it.
class AchievementLadders {
public:
    static AchievementRung CurrentRung(MissionType type);
    // Pays the rung's crystals and moves the record to the next rung; the top rung, once
    // claimed, finishes the ladder. The lifetime count stays, so the next rung may be reached
    // already. A rung that is not ready is not paid.
    static void Claim(Progress::Game::Achievement& record, const MissionsManager::Mission& rung);
};
