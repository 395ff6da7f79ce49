#pragma once
#include "engine/core/Component.h"
#include "progress/MissionType.h"

#include <vector>

// The achievements panel.
class UIPanelAchievements : public Component {
public:
    // The order in which the ladders are shown, one per type.
    static const std::vector<MissionType> possibleMissions;

    // Some ladder's current rung is reached and not yet claimed.
    static bool CheckAnyAchievementCompletion();
};
