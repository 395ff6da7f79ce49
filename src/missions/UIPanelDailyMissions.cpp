#include "missions/UIPanelDailyMissions.h"

#include "common/DateTime.h"
#include "common/StaticUtilities.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/UIPanelDailyMissionsChestItem.h"
#include "missions/UIPanelDailyMissionsChestRewardPanel.h"
#include "missions/UIPanelDailyMissionsItem.h"
#include "progress/Progress.h"
#include "services/Analytics.h"

#include <algorithm>
#include <cstdio>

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

const std::array<UIPanelDailyMissions::ChestReward, UIPanelDailyMissions::ChestCount>
    UIPanelDailyMissions::ChestRewardsTable = {{
        {20, 20, 1},
        {40, 40, 2},
        {60, 60, 3},
        {80, 80, 4},
        {100, 100, 5},
        {150, 150, 10},
    }};

const std::vector<MissionType> UIPanelDailyMissions::possibleMissions = {
    MissionType::ConquerAreas,
    MissionType::CompleteLevels,
    MissionType::TimeSpent,
    MissionType::EnterGame,
    MissionType::CompletePVPLevels,
    MissionType::WatchAdsAfterLevel,
    MissionType::GetFreeCoinsOrCrystals,
    MissionType::SummonUnit,
    MissionType::UpgradeUnit,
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

std::string UIPanelDailyMissions::CountdownText(const DateTime& now)
{
    const std::int64_t intoDay = now.Ticks() % DateTime::TicksPerDay;
    const std::int64_t left = (DateTime::TicksPerDay - intoDay) / DateTime::TicksPerSecond;
    char text[64];
    std::snprintf(text, sizeof text, "New quests in: <color=yellow>%02d:%02d:%02d</color>",
                  static_cast<int>(left / 3600 % 24), static_cast<int>(left / 60 % 60), static_cast<int>(left % 60));
    return text;
}

void UIPanelDailyMissions::Setup()
{
    const int pointsBefore = BindRows();
    for (std::size_t i = 0; i < ChestRewards.size() && i < ChestCount; ++i) {
        const ChestReward& chest = ChestRewardsTable[i];
        ChestRewards[i]->Setup(static_cast<int>(i), chest.Points, pointsBefore, chest.Coins, chest.Crystals);
    }
    GenerateMissions();
    const int points = BindRows();
    TextPointsTotal->text = std::to_string(points) + "/" + std::to_string(PointsForFullBar);
    BarFillPoints->fillAmount = std::min(static_cast<float>(points) / PointsForFullBar, 1.0f);
}

int UIPanelDailyMissions::BindRows()
{
    std::vector<Progress::Game::Mission>& records = Progress::game().DailyMissions;
    int points = 0;
    for (std::size_t i = 0; i < Missions.size(); ++i) {
        const MissionsManager::Mission* row =
            i < records.size() && records[i].ID ? MissionsManager::FindDailyMission(*records[i].ID) : nullptr;
        // A row without a mission to show (an unknown id in an old save) stays out of sight.
        Missions[i]->gameObject->SetActive(row != nullptr);
        if (!row)
            continue;
        Missions[i]->Setup(records[i], *row);
        if (records[i].Collected)
            points += row->Reward;
    }
    return points;
}

void UIPanelDailyMissions::OnItemCollect(Progress::Game::Mission& record, const MissionsManager::Mission& row)
{
    if (!MissionsManager::IsReadyToCollect(record.Value, record.Collected, row))
        return;
    record.Collected = true;
    Setup();
    Analytics::LogEvent("DailyQuest_Collect", row.ID);
}

void UIPanelDailyMissions::OnEnable()
{
    // A payout cut short when the panel was last hidden does not cover it on the next showing.
    if (ChestRewardPanel)
        ChestRewardPanel->gameObject->SetActive(false);
    listeners.Add(ButtonClose, [this] { OnButtonCloseClick(); });
    Setup();
}

void UIPanelDailyMissions::OnDisable() { listeners.RemoveAll(); }

void UIPanelDailyMissions::Update()
{
    Setup();
    TextTime->text = CountdownText(DateTime::Now());
}
