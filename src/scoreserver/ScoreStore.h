#pragma once
#include "scoreserver/ScoreRow.h"

#include <optional>
#include <string>
#include <vector>

// Where the server keeps one row per device. Rank order is the value from high to low, and equal
// values by device id in byte order, so every backend lists and places ties alike. Every
// operation may be called from several request threads at once.
class ScoreStore {
public:
    virtual ~ScoreStore() = default;

    virtual std::vector<ScoreRow> Top(Ranking ranking, int count) = 0;
    virtual std::optional<ScoreRow> Find(const std::string& deviceId) = 0;
    // The 1-based place of the device in the ranking, or 0 when it has no row.
    virtual int Place(const std::string& deviceId, Ranking ranking) = 0;
    // Keeps the better of the stored and the given score and kills, and the given name, unless
    // the stored name carries the ban marker: a ban outlives a new name.
    virtual void Submit(const ScoreRow& row) = 0;
    // The rows whose name is exactly `name`, at most `count` of them (the web page's search).
    virtual std::vector<ScoreRow> Named(const std::string& name, int count) = 0;
};
