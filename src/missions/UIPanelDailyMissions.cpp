#include "missions/UIPanelDailyMissions.h"

const std::vector<MissionType> UIPanelDailyMissions::possibleMissions = {
    MissionType::ConquerAreas,       MissionType::CompleteLevels,         MissionType::TimeSpent,
    MissionType::EnterGame,          MissionType::CompletePVPLevels,      MissionType::WatchAdsAfterLevel,
    MissionType::GetFreeCoinsOrCrystals, MissionType::SummonUnit,         MissionType::UpgradeUnit,
    MissionType::WinLeague,
};
