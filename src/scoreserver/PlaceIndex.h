#pragma once
#include "scoreserver/RankIndex.h"
#include "scoreserver/ScoreRow.h"

#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

// Every device's score and kills kept in memory beside the table, so that a place is counted in
// logarithmic time instead of by a scan of the table. The store fills it from the table at start
// and keeps it in step with every row it writes. Safe to use from several threads.
class PlaceIndex {
public:
    struct Values {
        std::int32_t score = 0;
        std::int32_t kills = 0;
    };

    // Everything anew, from every row of the table.
    void Reset(const std::vector<ScoreRow>& rows);
    // The device's values as stored now.
    void Set(const std::string& device, Values values);
    // As ScoreStore::Place: 1-based, 0 when the device has no row.
    int Place(const std::string& device, Ranking ranking) const;

private:
    RankIndex::Key KeyOf(const std::string& device, const Values& values, Ranking ranking) const;
    RankIndex& Index(Ranking ranking) { return ranking == Ranking::Score ? byScore : byKills; }
    const RankIndex& Index(Ranking ranking) const { return ranking == Ranking::Score ? byScore : byKills; }

    mutable std::shared_mutex mutex;
    // The keys of both rankings point at the device ids here; a map's keys never move.
    std::unordered_map<std::string, Values> rows;
    RankIndex byScore, byKills;
};
