#include "missions/UIPanelAchievements.h"

const std::vector<MissionType> UIPanelAchievements::possibleMissions = {
    MissionType::CompleteLevels, MissionType::CompletePVPLevels, MissionType::ConquerAreas,
    MissionType::DefeatEnemyUnits, MissionType::SummonUnit,      MissionType::UpgradeUnit,
    MissionType::BuyColors,      MissionType::TimeSpent,
};
