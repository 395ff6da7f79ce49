#pragma once
#include "progress/MissionType.h"

#include <string>
#include <vector>

// The fixed catalogue of achievements and daily missions. It sits beside the records because a
// new player's achievement records start on the first rung of each ladder.
class MissionCatalogue {
public:
    // One catalogue row: for an achievement a rung of its ladder (Reward in crystals), for a
    // daily mission a goal (Reward in chest points).
    struct Mission {
        std::string ID;
        MissionType Type = MissionType::CompleteLevels;
        int Value = 0;
        int Reward = 0;
    };

    // The title template of a type; "{X}" stands for the target.
    struct MissionData {
        MissionType Mission = MissionType::CompleteLevels;
        std::string Name;
    };

    // The eight ladders one after another; within a ladder, list order is rung order.
    static const std::vector<Mission> Achievements;
    static const std::vector<Mission> DailyMissions;
    // One row per type.
    static const std::vector<MissionData> MissionsData;
};
