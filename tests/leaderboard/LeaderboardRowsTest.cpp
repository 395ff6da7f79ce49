/*
 * Checks how LeaderboardRows::Arrange turns a list of users and the player's own record into
 * display rows. The player is missing from the list in one test and already in it in the other.
 */
#include "leaderboard/LeaderboardRows.h"

#include <gtest/gtest.h>

namespace {

// Score and kills both fall by one per row, so either order gives the same list; row 24 has a
// score of 976.
std::vector<LeaderboardData> Top(int count)
{
    std::vector<LeaderboardData> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({"d" + std::to_string(i), "P" + std::to_string(i), 1000 - i, 500 - i, -1});
    return rows;
}

TEST(LeaderboardRows, AppendThePlayerWithTheRealPlaceOrDotsWhenUnranked)
{
    // Under a full list of 50 the row shows the place from the record, or dots and the local name
    // when the value or the place is 0. A shorter list numbers by position: after 10 rows the
    // player is 11, although the record says 300.
    const struct {
        const char* what;
        int topRows;
        LeaderboardData player;
        bool byScore;
        LeaderboardRows::Row last;
    } cases[] = {
        {"ranked by kills", 50, {"me", "Server me", 0, 12, 137}, false, {"137", "Server me", 12, true}},
        {"no kills", 50, {"me", "Server me", 0, 0, 137}, false, {"...", "Local me", 0, true}},
        {"no place", 50, {"me", "Server me", 40, 0, 0}, true, {"...", "Local me", 40, true}},
        {"a short list numbers the row", 10, {"me", "Server me", 5, 0, 300}, true, {"11", "Server me", 5, true}},
        {"an empty list", 0, {"me", "", 0, 0, 0}, true, {"1", "Local me", 0, true}},
    };
    for (const auto& c : cases) {
        std::vector<LeaderboardData> users = Top(c.topRows);
        const LeaderboardRows arranged = LeaderboardRows::Arrange(users, c.player, c.byScore, "Local me");
        ASSERT_EQ(arranged.rows.size(), std::size_t(c.topRows + 1)) << c.what;
        EXPECT_EQ(users.size(), std::size_t(c.topRows + 1)) << c.what << ": the player joins the shared list";
        EXPECT_EQ(arranged.rows.back(), c.last) << c.what;
        EXPECT_EQ(arranged.playerIndex, c.topRows) << c.what;
        if (c.topRows > 0) {
            EXPECT_EQ(arranged.rows.front(), (LeaderboardRows::Row{"1", "P0", c.byScore ? 1000 : 500, false}))
                << c.what;
        }
    }
}

TEST(LeaderboardRows, APlayerInTheListIsHighlightedWhereItStands)
{
    std::vector<LeaderboardData> users = Top(30);
    // Only the id changes, so the expected row keeps the list's name P24 and not the passed "Me".
    users[24].DeviceID = "me";
    const LeaderboardRows arranged = LeaderboardRows::Arrange(users, {"me", "Me", 0, 0, -1}, true, "Local");
    EXPECT_EQ(arranged.rows.size(), 30u);
    EXPECT_EQ(arranged.playerIndex, 24);
    EXPECT_EQ(arranged.rows[24], (LeaderboardRows::Row{"25", "P24", 976, true}));
    EXPECT_EQ(std::count_if(arranged.rows.begin(), arranged.rows.end(), [](const auto& r) { return r.isPlayer; }), 1);
}

}
