/*
 * Builds the displayed rows in one pass over the top list, after appending the player if their
 * device is not in it.
 */
#include "leaderboard/LeaderboardRows.h"

#include <algorithm>

LeaderboardRows LeaderboardRows::Arrange(std::vector<LeaderboardData>& users, const LeaderboardData& player,
                                         bool byScore, const std::string& localName)
{
    const auto value = [byScore](const LeaderboardData& row) { return byScore ? row.Score : row.Kills; };
    bool ranked = true;
    if (std::none_of(users.begin(), users.end(), [&](const auto& row) { return row.DeviceID == player.DeviceID; })) {
        users.push_back(player);
        // Only an appended player can be unranked; one already in the list keeps ranked true
        // whatever their place or value.
        ranked = player.Place >= 1 && value(player) > 0;
    }
    LeaderboardRows arranged;
    for (std::size_t i = 0; i < users.size(); ++i) {
        const LeaderboardData& row = users[i];
        const bool isPlayer = row.DeviceID == player.DeviceID;
        Row shown;
        // Position wins within the first 50: a player appended to three users is labelled 4. In
        // row 51 the label is the server's place, say 230, or the dots.
        shown.label = i < TopCount ? std::to_string(i + 1) : ranked ? std::to_string(player.Place) : "...";
        shown.name = isPlayer && !ranked ? localName : row.UserName;
        shown.value = value(row);
        shown.isPlayer = isPlayer;
        arranged.rows.push_back(std::move(shown));
        if (isPlayer)
            arranged.playerIndex = static_cast<int>(i);
    }
    return arranged;
}
