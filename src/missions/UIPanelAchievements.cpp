/*
 * Shows the ladders in the order of possibleMissions, row i for type i, and claims a rung when
 * OnItemCollect is called. Setup fetches the current rungs afresh, so opening, claiming and each
 * frame's Update go through the same redraw. CheckAnyAchievementCompletion is static and reads
 * only the progress records and the catalogue, so it needs no panel.
 */
#include "missions/UIPanelAchievements.h"

#include "engine/core/GameObject.h"
#include "missions/AchievementLadders.h"
#include "missions/UIPanelAchievementsItem.h"
#include "progress/Progress.h"

#include <algorithm>

const std::vector<MissionType> UIPanelAchievements::possibleMissions = {
    MissionType::CompleteLevels,   MissionType::CompletePVPLevels, MissionType::ConquerAreas,
    MissionType::DefeatEnemyUnits, MissionType::SummonUnit,        MissionType::UpgradeUnit,
    MissionType::BuyColors,        MissionType::TimeSpent,
};

bool UIPanelAchievements::CheckAnyAchievementCompletion()
{
    const std::vector<Progress::Game::Achievement>& records = Progress::game().Achievements;
    const std::size_t count = std::min(possibleMissions.size(), records.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Progress::Game::Achievement& record = records[i];
        const MissionsManager::Mission* rung = record.ID ? MissionsManager::FindAchievement(*record.ID) : nullptr;
        // A rung with target 0 would count as reached at value 0, so only positive targets are
        // considered.
        if (rung && rung->Value > 0 && MissionsManager::IsReadyToCollect(record.Value, record.Collected, *rung))
            return true;
    }
    return false;
}

void UIPanelAchievements::Setup()
{
    for (std::size_t i = 0; i < Achievements.size() && i < possibleMissions.size(); ++i) {
        const AchievementRung shown = AchievementLadders::CurrentRung(possibleMissions[i]);
        // A save without a record of the ladder has nothing to show in its row.
        Achievements[i]->gameObject->SetActive(shown.record != nullptr);
        if (shown.record)
            Achievements[i]->Setup(*shown.record, *shown.rung, shown.isMax);
    }
}

void UIPanelAchievements::OnItemCollect(Progress::Game::Achievement& record, const MissionsManager::Mission& rung)
{
    AchievementLadders::Claim(record, rung);
    // Redraws at once, so that the row shows the state after the claim without waiting for the
    // next Update.
    Setup();
}

void UIPanelAchievements::OnEnable()
{
    listeners.Add(ButtonClose, [this] { OnButtonCloseClick(); });
    Setup();
}

void UIPanelAchievements::OnDisable() { listeners.RemoveAll(); }

void UIPanelAchievements::Update() { Setup(); }
