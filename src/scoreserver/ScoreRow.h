#pragma once
#include <cstdint>
#include <string>

// Which list a row is ranked in.
enum class Ranking { Score, Kills };

// One device's entry: its best score and kills and the name it last sent.
struct ScoreRow {
    std::string deviceId;
    std::string userName;
    std::int32_t score = 0;
    std::int32_t kills = 0;

    std::int32_t Value(Ranking ranking) const { return ranking == Ranking::Score ? score : kills; }
    bool operator==(const ScoreRow&) const = default;
};
