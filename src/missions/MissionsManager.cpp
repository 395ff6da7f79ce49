/*
 * Turns reports of what the player did into changes of the progress records, and tells which
 * records are ready to collect. A record's type and target come from the catalogue row found by
 * its id. IncrementMission and SubmitMission find their record by type this way and then change it
 * in place.
 */
#include "missions/MissionsManager.h"

#include "progress/Progress.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

using Mission = MissionsManager::Mission;

const Mission* FindIn(const std::vector<Mission>& rows, std::string_view id)
{
    for (const Mission& row : rows)
        if (row.ID == id)
            return &row;
    return nullptr;
}

// The record tracks a catalogue row of that type (a record with an unknown id never matches).
template <typename Record>
bool Tracks(const Record& record, const std::vector<Mission>& rows, MissionType type)
{
    if (!record.ID)
        return false;
    const Mission* row = FindIn(rows, *record.ID);
    return row && row->Type == type;
}

// The pointer leads into the caller's vector, so it must be used before records are added or the
// list is rebuilt.
template <typename Record>
Record* FirstTracking(std::vector<Record>& records, const std::vector<Mission>& rows, MissionType type)
{
    for (Record& record : records)
        if (Tracks(record, rows, type))
            return &record;
    return nullptr;
}

// Play time is reported every second for as long as the game runs; a counter stops at the top
// of its range instead of wrapping round to a negative count.
void AddTo(int& progress, int value)
{
    // Summed in 64 bits because the int addition itself could overflow: 2147483647 + 1 gives
    // 2147483648 here, which the clamp brings back to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(progress) + value;
    progress = static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

void MissionsManager::IncrementMission(MissionType type, int value)
{
    Progress::Game& game = Progress::game();
    if (auto* achievement = FirstTracking(game.Achievements, Achievements, type))
        AddTo(achievement->Value, value);
    if (auto* daily = FirstTracking(game.DailyMissions, DailyMissions, type))
        AddTo(daily->Value, value);
}

void MissionsManager::SubmitMission(MissionType type, int value)
{
    Progress::Game& game = Progress::game();
    Progress::Game::Mission* record = FirstTracking(game.Achievements, Achievements, type);
    if (!record)
        record = FirstTracking(game.DailyMissions, DailyMissions, type);
    // A lower report changes nothing: with 7 stored, 5 leaves 7 and 9 makes it 9.
    if (record)
        record->Value = std::max(record->Value, value);
}

bool MissionsManager::IsAnythingCompleted()
{
    for (const Progress::Game::Mission& record : Progress::game().DailyMissions) {
        const Mission* row = record.ID ? FindDailyMission(*record.ID) : nullptr;
        if (row && IsReadyToCollect(record.Value, record.Collected, *row))
            return true;
    }
    return false;
}

bool MissionsManager::IsReadyToCollect(int value, bool collected, const Mission& row)
{
    // Not an equality test, since counters run on past the target: 5 against a target of 3 is
    // still ready.
    return !collected && value >= row.Value;
}

const Mission* MissionsManager::FindAchievement(std::string_view id) { return FindIn(Achievements, id); }

const Mission* MissionsManager::FindDailyMission(std::string_view id) { return FindIn(DailyMissions, id); }

// The pointers lead into list, which must outlive the result; a type without rows gives an empty
// vector.
std::vector<const Mission*> MissionsManager::RowsOf(const std::vector<Mission>& list, MissionType type)
{
    std::vector<const Mission*> rows;
    for (const Mission& row : list)
        if (row.Type == type)
            rows.push_back(&row);
    return rows;
}
