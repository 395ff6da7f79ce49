#pragma once
#include "engine/core/Singletone.h"
#include "progress/MissionCatalogue.h"

#include <string_view>
#include <vector>

// Keeps the fixed catalogue of achievements and daily missions, and is where the whole game
// reports what the player does: the reports move the lifetime achievement counters and the day's
// missions in the progress records.
class MissionsManager : public Singletone<MissionsManager>, public MissionCatalogue {
public:
    // Adds value to the current rung of the type's ladder and to the day's mission of the type.
    // Progress keeps rising past the target, also once collected.
    void IncrementMission(MissionType type, int value);
    // Raises the first record of the type to at least value: the ladder's if there is one,
    // otherwise the day's mission.
    void SubmitMission(MissionType type, int value);

    // Some daily mission has reached its target and waits to be collected.
    static bool IsAnythingCompleted();
    // A record with this value and collected flag has reached the row's target and has not been
    // collected (or claimed) yet.
    static bool IsReadyToCollect(int value, bool collected, const Mission& row);

    // Catalogue rows by id, or null for an id the catalogue does not have.
    static const Mission* FindAchievement(std::string_view id);
    static const Mission* FindDailyMission(std::string_view id);
    // The rows of one type in list order: for the achievements, a ladder in rung order.
    static std::vector<const Mission*> RowsOf(const std::vector<Mission>& list, MissionType type);
};
