/*
 * Answers a device's place from two RankIndex objects, one per ranking, whose keys hold a value
 * and a pointer to the device id stored in `rows`. Reset replaces the map and both indexes
 * together, Set changes one device in all three, and Place counts the keys ahead. Set and the
 * final swap in Reset hold the mutex exclusively, while Place shares it with other readers.
 */
#include "scoreserver/PlaceIndex.h"

#include <mutex>
#include <utility>

// `device` must be the string stored in the map, since the returned key keeps its address; a
// caller's own string could be gone before the index is read again.
RankIndex::Key PlaceIndex::KeyOf(const std::string& device, const Values& values, Ranking ranking) const
{
    return {ranking == Ranking::Score ? values.score : values.kills, &device};
}

void PlaceIndex::Reset(const std::vector<ScoreRow>& table)
{
    // Built aside, so that places are answered from the old index meanwhile. Swapping maps
    // keeps their nodes where they are, and with them what the keys point at.
    std::unordered_map<std::string, Values> fresh;
    fresh.reserve(table.size());
    for (const ScoreRow& row : table)
        fresh[row.deviceId] = {row.score, row.kills};
    RankIndex indexes[2];
    for (Ranking ranking : {Ranking::Score, Ranking::Kills}) {
        std::vector<RankIndex::Key> keys;
        keys.reserve(fresh.size());
        for (const auto& [device, values] : fresh)
            keys.push_back(KeyOf(device, values, ranking));
        indexes[static_cast<int>(ranking)].Assign(std::move(keys));
    }
    const std::lock_guard lock(mutex);
    rows.swap(fresh);
    std::swap(byScore, indexes[static_cast<int>(Ranking::Score)]);
    std::swap(byKills, indexes[static_cast<int>(Ranking::Kills)]);
}

void PlaceIndex::Set(const std::string& device, Values values)
{
    const std::lock_guard lock(mutex);
    const auto [row, added] = rows.try_emplace(device, values);
    if (!added && row->second.score == values.score && row->second.kills == values.kills)
        return; // most submissions beat neither value
    // The key to erase is rebuilt from the old values, so row->second may change only after both
    // rankings are done.
    for (Ranking ranking : {Ranking::Score, Ranking::Kills}) {
        if (!added)
            Index(ranking).Erase(KeyOf(row->first, row->second, ranking));
        Index(ranking).Insert(KeyOf(row->first, values, ranking));
    }
    row->second = values;
}

int PlaceIndex::Place(const std::string& device, Ranking ranking) const
{
    const std::shared_lock lock(mutex);
    const auto row = rows.find(device);
    if (row == rows.end())
        return 0;
    return static_cast<int>(Index(ranking).Ahead(KeyOf(row->first, row->second, ranking))) + 1;
}
