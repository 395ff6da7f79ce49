#include "missions/UIPanelDailyMissions.h"

#include "missions/MissionsManager.h"
#include "common/DateTime.h"
#include "progress/Progress.h"
#include "common/StaticUtilities.h"

namespace {

// "Enter Game" is done by opening the game, so the day's list starts with it complete.
constexpr const char* EnterGameID = "0100";

bool IsSameDate(const DateTime& a, const DateTime& b)
{
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

// A list from an older save that has another length cannot be shown row by row; it is replaced.
bool HasWholeDay(const Progress::Game& game)
{
    return game.DailyMissions.size() == UIPanelDailyMissions::possibleMissions.size() &&
           game.CollectedDailyMissionReward.size() == UIPanelDailyMissions::ChestCount;
}

} // namespace

const std::vector<MissionType> UIPanelDailyMissions::possibleMissions = {
    MissionType::ConquerAreas,       MissionType::CompleteLevels,         MissionType::TimeSpent,
    MissionType::EnterGame,          MissionType::CompletePVPLevels,      MissionType::WatchAdsAfterLevel,
    MissionType::GetFreeCoinsOrCrystals, MissionType::SummonUnit,         MissionType::UpgradeUnit,
    MissionType::WinLeague,
};

void UIPanelDailyMissions::GenerateMissions()
{
    Progress::Game& game = Progress::game();
    const DateTime now = DateTime::Now();
    // The whole date decides, so a first start on January 1 (the never-set date reads as that
    // day of year 1) and a return a year later to the day both get a new list.
    if (IsSameDate(game.DailyMissionsStartDate, now) && HasWholeDay(game))
        return;
    game.DailyMissionsStartDate = now;
    game.DailyMissions.clear();
    for (MissionType type : possibleMissions) {
        const MissionsManager::Mission* row =
            StaticUtilities::RandomElement(MissionsManager::RowsOf(MissionsManager::DailyMissions, type));
        if (!row)
            continue;
        Progress::Game::Mission record;
        record.ID = row->ID;
        game.DailyMissions.push_back(record);
    }
    game.CollectedDailyMissionReward.assign(ChestCount, false);
    for (Progress::Game::Mission& record : game.DailyMissions)
        if (record.ID == EnterGameID)
            record.Value = 1;
}
