/*
 * Keeps the battle's own credits from counting for a player who is not group 1. Begin notes the
 * counters that a battle moves, and End puts them back and adds the win if there was one. For
 * group 1 both do nothing, so what the battle counted stands. Each End needs its Begin, made
 * before the battle has moved a counter.
 */
#include "friends/OnlineMissionCredit.h"

#include "missions/MissionsManager.h"
#include "progress/Progress.h"

#include <algorithm>
#include <array>

namespace {

using Row = MissionCatalogue::Mission;

// The counters a battle moves on its own, for group 1.
bool CountedByTheBattle(const Row* row)
{
    constexpr std::array types{MissionType::ConquerAreas, MissionType::DefeatEnemyUnits,
                               MissionType::CompletePVPLevels};
    return row && std::ranges::find(types, row->Type) != types.end();
}

// Keeps the place, ID and value of each record whose mission the battle can move; records without
// an ID are passed over.
template <typename Record, typename Find>
void Note(const std::vector<Record>& records, Find find, auto& kept)
{
    kept.clear();
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].ID && CountedByTheBattle(find(*records[i].ID)))
            kept.push_back({i, records[i].ID, records[i].Value});
}

template <typename Record>
void SetBack(std::vector<Record>& records, const auto& kept)
{
    // Place and ID must both still match. If a daily mission was replaced during the battle, the
    // new one keeps its value.
    for (const auto& entry : kept)
        if (entry.index < records.size() && records[entry.index].ID == entry.id)
            records[entry.index].Value = entry.value;
}

}

void OnlineMissionCredit::Begin(int localGroup)
{
    setBack = localGroup != 1;
    if (!setBack)
        return;
    const Progress::Game& game = Progress::game();
    Note(game.Achievements, &MissionsManager::FindAchievement, achievements);
    Note(game.DailyMissions, &MissionsManager::FindDailyMission, daily);
    killed = game.KilledEnemyUnits;
}

void OnlineMissionCredit::End(const online::LockstepResult& result)
{
    if (!setBack)
        return;
    // Cleared first, so a second End changes nothing.
    setBack = false;
    Progress::Game& game = Progress::game();
    SetBack(game.Achievements, achievements);
    SetBack(game.DailyMissions, daily);
    game.KilledEnemyUnits = killed;
    // Counted after the counters are set back, which would otherwise wipe it out.
    if (result.kind == online::LockstepResult::Kind::Won)
        MissionsManager::Instance()->IncrementMission(MissionType::CompletePVPLevels, 1);
}
