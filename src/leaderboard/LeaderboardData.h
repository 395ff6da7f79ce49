#pragma once
#include <cstdint>
#include <string>

// One leaderboard row as the score server sends it.
struct LeaderboardData {
    std::string DeviceID;
    std::string UserName;
    std::int32_t Score = 0;
    std::int32_t Kills = 0;
    std::int32_t Place = -1; // 1-based; -1 when unknown

    bool operator==(const LeaderboardData&) const = default;
};
