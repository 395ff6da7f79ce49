#pragma once
#include "missions/MissionsManager.h"

#include <string>

// What the mission rows of both panels read: the title of a catalogue row and the player's
// progress against its target. Play-time targets are written as durations.
class MissionTexts {
public:
    static std::string Title(const MissionsManager::Mission& row);
    static std::string ProgressText(int value, const MissionsManager::Mission& row);
    static float ProgressFraction(int value, const MissionsManager::Mission& row);
};
