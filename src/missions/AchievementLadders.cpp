/*
 * Finds and advances the rung of an achievement ladder, which is the list of rows RowsOf returns
 * for one mission type. A record's Level counts rungs from 1 while the list counts from 0, and
 * both methods raise a lower Level to 1 first.
 */
#include "missions/AchievementLadders.h"

#include "common/EnumName.h"

#include <algorithm>

AchievementRung AchievementLadders::CurrentRung(MissionType type)
{
    AchievementRung shown;
    for (Progress::Game::Achievement& record : Progress::game().Achievements)
        if (record.Type == NameOf(type)) {
            // Points into the saved list, so it is valid only while that list is not resized.
            shown.record = &record;
            break;
        }
    const std::vector<const MissionsManager::Mission*> ladder =
        MissionsManager::RowsOf(MissionsManager::Achievements, type);
    if (!shown.record || ladder.empty())
        return {};
    const int length = static_cast<int>(ladder.size());
    // A save with a rung number below 1 shows the first rung rather than reading before it.
    const int level = std::max(shown.record->Level, 1);
    // Of 5 rungs, Level 5 gives ladder[4] and isMax, even before it is claimed; Level 7 gives the
    // same.
    shown.isMax = level >= length;
    shown.rung = ladder[static_cast<std::size_t>(std::min(level, length) - 1)];
    return shown;
}

void AchievementLadders::Claim(Progress::Game::Achievement& record, const MissionsManager::Mission& rung)
{
    if (!MissionsManager::IsReadyToCollect(record.Value, record.Collected, rung))
        return;
    Progress::Game& game = Progress::game();
    game.SetCrystals(game.Crystals() + rung.Reward);
    const std::vector<const MissionsManager::Mission*> ladder =
        MissionsManager::RowsOf(MissionsManager::Achievements, rung.Type);
    const int level = std::max(record.Level, 1);
    // Level, counted from 1, is also the index of the next rung: at Level 2 of 5, ladder[2] is the
    // third rung and Level becomes 3.
    if (level < static_cast<int>(ladder.size())) {
        record.ID = ladder[static_cast<std::size_t>(level)]->ID;
        record.Level = level + 1;
    } else {
        record.Collected = true;
    }
}
