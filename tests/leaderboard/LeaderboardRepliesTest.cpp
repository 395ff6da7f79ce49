/*
 * Feeds fixed strings to the reply parser and to the address builder, with no server or world
 * involved. Most checks are tables run through one loop, where the label or host names the failing
 * case. A Row lists device, name, score, kills and place, with -1 for a place the reply did not
 * carry.
 */
#include "leaderboard/LeaderboardReplies.h"
#include "leaderboard/ScoreServerAddress.h"

#include <gtest/gtest.h>

namespace {

using namespace LeaderboardReplies;
using Row = LeaderboardData;

// A record counts once its [endl] has arrived, so a reply that is cut short loses its unfinished
// tail. A record with too few fields stops the reading: in the d1, d2, d3 case d3 is well formed
// and still left out.
TEST(LeaderboardReplies, TopListsReadEveryRecordBeforeTheLastMarker)
{
    const struct {
        const char* what;
        std::string body;
        std::vector<Row> rows;
    } cases[] = {
        {"two records in server order",
         "d1[delim]Ann[delim]30[endl]d2[delim]Bo[delim]20[endl]",
         {{"d1", "Ann", 30, 0, -1}, {"d2", "Bo", 20, 0, -1}}},
        {"no record marker", "d1[delim]Ann[delim]30", {}},
        {"empty body", "", {}},
        {"the piece after the last marker",
         "d1[delim]Ann[delim]30[endl]d2[delim]Bo[delim]20",
         {{"d1", "Ann", 30, 0, -1}}},
        {"a short record ends the list",
         "d1[delim]A[delim]3[endl]d2[delim]B[endl]d3[delim]C[delim]1[endl]",
         {{"d1", "A", 3, 0, -1}}},
        {"markers only as whole strings",
         "d1[delim]x[delim [endl [delim]7[endl]",
         {{"d1", "x[delim [endl ", 7, 0, -1}}},
        {"empty fields kept", "[delim][delim][endl]", {{"", "", 0, 0, -1}}},
        {"extra fields ignored", "d1[delim]A[delim]3[delim]zz[endl]", {{"d1", "A", 3, 0, -1}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TopList(c.body, TopByScore), c.rows) << c.what;

    // The field list decides where the third value goes: here into kills, while the score stays 0.
    EXPECT_EQ(TopList("d1[delim]Ann[delim]12[endl]", TopByKills), (std::vector<Row>{{"d1", "Ann", 0, 12, -1}}));
}

// The field list also sets how many fields are required: "d, Me, 5" is no record for
// PlayerByScore, which wants a place, but is complete for PlayerScore. A bad number reads as 0 and
// does not reject the record: 12x is not taken as 12, and 2147483648 is one above the 32-bit
// maximum.
TEST(LeaderboardReplies, PlayerRecordsReadTheirFieldsAndNumbersThatDoNotParseReadZero)
{
    const struct {
        const char* what;
        std::string body;
        std::span<const Field> fields;
        std::optional<Row> row;
    } cases[] = {
        {"by score with place", "d[delim]Me[delim]120[delim]137", PlayerByScore, Row{"d", "Me", 120, 0, 137}},
        {"by kills with place", "d[delim]Me[delim]12[delim]4", PlayerByKills, Row{"d", "Me", 0, 12, 4}},
        {"score not a number", "d[delim]Me[delim]12x[delim]9", PlayerByScore, Row{"d", "Me", 0, 0, 9}},
        {"beyond 32 bits", "d[delim]Me[delim]2147483648[delim]1", PlayerByScore, Row{"d", "Me", 0, 0, 1}},
        {"a closing newline", "d[delim]Me[delim]5[delim]3\n", PlayerByScore, Row{"d", "Me", 5, 0, 3}},
        {"score and kills", "d[delim]Me[delim]5[delim]6", PlayerWithKills, Row{"d", "Me", 5, 6, -1}},
        {"score alone keeps place unknown", "d[delim]Me[delim]5", PlayerScore, Row{"d", "Me", 5, 0, -1}},
        {"no field marker", "nothing here", PlayerByScore, std::nullopt},
        {"empty", "", PlayerByScore, std::nullopt},
        {"too few fields", "d[delim]Me[delim]5", PlayerByScore, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Player(c.body, c.fields), c.row) << c.what;
}

TEST(ScoreServerAddress, AcceptsPlainHttpOnlyForLoopbackHosts)
{
    const struct {
        const char* host;
        bool accepted;
    } cases[] = {
        {"https://scores.example.org", true},
        {"https://scores.example.org:8443/game/", true},
        {"http://127.0.0.1:8080", true},
        {"HTTP://127.0.0.2/", true},
        {"http://localhost:9", true},
        {"http://[::1]:9", true},
        {"http://evil.example:80@127.0.0.1:1", true},
        {"http://scores.example.org", false},
        {"http://127.0.0.1.example.org", false},
        {"http://127.0.0.1@example.org", false},
        {"http://[::2]:9", false},
        {"ftp://127.0.0.1", false},
        {"127.0.0.1:8080", false},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_EQ(ScoreServerAddress::From(c.host, &problem).has_value(), c.accepted) << c.host << ": " << problem;
    }
}

TEST(ScoreServerAddress, BuildsScriptAddressesWithPercentEncodedValues)
{
    std::string problem;
    const auto address = ScoreServerAddress::From("https://scores.example.org/game/", &problem);
    ASSERT_TRUE(address) << problem;
    // The base address ends in a slash, which must not be doubled. A space becomes %20 and a plus
    // %2B, and é is encoded as its two UTF-8 bytes.
    EXPECT_EQ(address->Script("karvo_getvalue.php", {{"device", "ab c"}, {"username", "A&B=C/é?#%+"}}),
              "https://scores.example.org/game/scripts/karvo_getvalue.php?device=ab%20c"
              "&username=A%26B%3DC%2F%C3%A9%3F%23%25%2B");
    EXPECT_EQ(address->Script("karvo_getvalues_50_score.php"),
              "https://scores.example.org/game/scripts/karvo_getvalues_50_score.php");
    // Root leaves out the scripts folder and accepts a leading slash.
    EXPECT_EQ(address->Root("/getvalue.php"), "https://scores.example.org/game/getvalue.php");
    EXPECT_EQ(ScoreServerAddress::PercentEncoded("Az09-_.~"), "Az09-_.~");
}

}
