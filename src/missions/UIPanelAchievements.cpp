#include "missions/UIPanelAchievements.h"

#include "missions/MissionsManager.h"
#include "progress/Progress.h"

#include <algorithm>

const std::vector<MissionType> UIPanelAchievements::possibleMissions = {
    MissionType::CompleteLevels, MissionType::CompletePVPLevels, MissionType::ConquerAreas,
    MissionType::DefeatEnemyUnits, MissionType::SummonUnit,      MissionType::UpgradeUnit,
    MissionType::BuyColors,      MissionType::TimeSpent,
};

bool UIPanelAchievements::CheckAnyAchievementCompletion()
{
    const std::vector<Progress::Game::Achievement>& records = Progress::game().Achievements;
    const std::size_t count = std::min(possibleMissions.size(), records.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Progress::Game::Achievement& record = records[i];
        const MissionsManager::Mission* rung = record.ID ? MissionsManager::FindAchievement(*record.ID) : nullptr;
        if (rung && rung->Value > 0 && MissionsManager::IsReadyToCollect(record, *rung))
            return true;
    }
    return false;
}
