#pragma once
#include "leaderboard/LeaderboardData.h"

#include <string>
#include <vector>

// What the leaderboard screen shows for a top list and the player's row: the player appended
// when not among the top entries, with the real place when the server ranks them, "..." when it
// has no valid entry.
struct LeaderboardRows {
    static constexpr int TopCount = 50;

    struct Row {
        std::string label;
        std::string name;
        int value = 0;
        bool isPlayer = false;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows;
    int playerIndex = 0; // the last row of the player, 0 when none

    // Appends the player to users when missing from it, as the screen's shared list keeps them.
    static LeaderboardRows Arrange(std::vector<LeaderboardData>& users, const LeaderboardData& player, bool byScore,
                                   const std::string& localName);
};
