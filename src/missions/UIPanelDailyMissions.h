#pragma once
#include "engine/core/Component.h"
#include "progress/MissionType.h"

#include <vector>

// The daily missions panel.
class UIPanelDailyMissions : public Component {
public:
    // The order in which a new day's missions are generated, one per type.
    static const std::vector<MissionType> possibleMissions;
    // The chests along the points bar; one collected flag each in the progress.
    static constexpr std::size_t ChestCount = 6;

    // Builds the day's list when the date has changed since the last build: one mission per
    // type above, the "Enter Game" one already done, every chest closed again.
    static void GenerateMissions();
};
