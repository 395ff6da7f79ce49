#pragma once
#include "engine/core/Component.h"
#include "progress/MissionType.h"

#include <vector>

// The daily missions panel.
class UIPanelDailyMissions : public Component {
public:
    // The order in which a new day's missions are generated, one per type.
    static const std::vector<MissionType> possibleMissions;
};
