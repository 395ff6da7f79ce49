#include "pvp/PVPManager.h"

#include "battle/HeroLooks.h"
#include "battle/UnitsManager.h"
#include "engine/core/World.h"
#include "progress/Progress.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class PVPManagerTest : public ::testing::Test {
protected:
    // With a fixed seed the draws repeat from run to run, so the checks on ranges and odds do not
    // fail by chance now and then.
    explicit PVPManagerTest(std::uint32_t seed = 5) : world(seed)
    {
        UnitsManager::Instance()->UnitsData = HeroLooks::Catalogue();
    }

    // Generates many matches and returns every opponent made.
    std::vector<PVP_UserData> Opponents(int matches)
    {
        std::vector<PVP_UserData> all;
        for (int i = 0; i < matches; ++i) {
            const std::vector<PVP_UserData>& players = PVPManager::Instance()->GenerateUsersForMatch();
            all.insert(all.end(), players.begin(), players.end());
        }
        return all;
    }

    World world;
};

TEST_F(PVPManagerTest, LeagueNamesClampToTheLowestLeague)
{
    const std::pair<int, const char*> cases[] = {
        {-3, "Bronze 3"}, {0, "Bronze 3"},   {1, "Bronze 3"},      {2, "Bronze 2"},
        {7, "Gold 3"},    {12, "Diamond 1"}, {13, "Grand Master"}, {14, "Bronze 3"},
    };
    for (const auto& [league, name] : cases)
        EXPECT_EQ(PVPManager::GetLeagueName(league), name) << league;
    ASSERT_EQ(PVPManager::Leagues.size(), 13u);
    EXPECT_EQ(PVPManager::Leagues[12].ScoreMaximum, 10000);
    for (std::size_t i = 1; i < PVPManager::Leagues.size(); ++i)
        EXPECT_EQ(PVPManager::Leagues[i].ScoreMinimum, PVPManager::Leagues[i - 1].ScoreMaximum);
}

TEST_F(PVPManagerTest, NamePoolsHaveTheirComposition)
{
    EXPECT_EQ(PVPManager::Nicknames.size(), 551u);
    // The 551 entries include 46 repeats.
    EXPECT_EQ(std::set<std::string>(PVPManager::Nicknames.begin(), PVPManager::Nicknames.end()).size(), 505u);
    EXPECT_EQ(PVPManager::Nicknames.front(), "RealHero");
    EXPECT_EQ(PVPManager::Nicknames.back(), "Zod");
    EXPECT_EQ(PVPManager::NicknamesKorean.size(), 120u);
    EXPECT_EQ(PVPManager::NicknamesJapan.size(), 120u);
    EXPECT_EQ(PVPManager::NicknamesKorean.back(), "42nd Street");
}

TEST_F(PVPManagerTest, OpponentLevelsFollowWinsAndLeague)
{
    struct Case {
        int league;
        int singleWins;
        int lowest;
        int highest;
    } cases[] = {
        {1, 0, 1, 2}, {9, 0, 1, 2}, {1, 4, 1, 9}, {2, 1, 1, 14}, {3, 1, 10, 17}, {4, 1, 10, 22}, {13, 1, 10, 24},
    };
    for (const Case& c : cases) {
        Progress::game().PVPLeagueID = c.league;
        Progress::game().PVPSingleWins = c.singleWins;
        std::set<int> levels;
        // 200 matches give 600 opponents, enough for both ends of the range to turn up. With no
        // single wins the range is 1 to 2 in league 9 as in league 1.
        for (const PVP_UserData& opponent : Opponents(200))
            levels.insert(opponent.CharacterLevel);
        EXPECT_EQ(*levels.begin(), c.lowest) << "league " << c.league << ", wins " << c.singleWins;
        EXPECT_EQ(*levels.rbegin(), c.highest) << "league " << c.league << ", wins " << c.singleWins;
    }
}

TEST_F(PVPManagerTest, AMatchHasThreeColoursNoneThePlayersAndNoEntryTwice)
{
    for (int playerColour : {0, 1, 3, 5, 8}) {
        Progress::game().IdColor = playerColour;
        std::set<int> seen;
        for (int match = 0; match < 100; ++match) {
            const std::vector<PVP_UserData>& players = PVPManager::Instance()->GenerateUsersForMatch();
            ASSERT_EQ(players.size(), 3u);
            std::set<int> colours;
            for (const PVP_UserData& p : players) {
                EXPECT_NE(p.ColorID, playerColour);
                EXPECT_GE(p.ColorID, 1);
                EXPECT_LE(p.ColorID, 5);
                colours.insert(p.ColorID);
                seen.insert(p.ColorID);
                EXPECT_TRUE(p.CharacterID.has_value());
                EXPECT_EQ(p.Score, 0);
            }
            EXPECT_EQ(colours.size(), 3u);
            // Names drawn from distinct entries: only the pool's own duplicates can repeat.
            for (int a = 0; a < 3; ++a)
                for (int b = a + 1; b < 3; ++b)
                    if (players[a].Name == players[b].Name) {
                        // Finding the prefix at position 0 means that the name starts with
                        // "Player#".
                        EXPECT_EQ(players[a].Name->rfind("Player#", 0), 0u);
                    }
        }
        // Opponents use colours 1 to 5. A player with 1, 3 or 5 leaves four of them; 0 and 8 lie
        // outside and leave five.
        EXPECT_EQ(seen.size(), playerColour >= 1 && playerColour <= 5 ? 4u : 5u) << playerColour;
    }
}

TEST_F(PVPManagerTest, QualityRollKeepsItsOdds)
{
    std::array<int, 5> counts{};
    constexpr int draws = 101000;
    for (int i = 0; i < draws; ++i)
        ++counts[static_cast<int>(PVPManager::GetUnitQuality(1))];
    // The weights 40, 25, 20, 10 and 6 add up to 101, so 101000 draws should give about 40000 of
    // the first quality. The tolerance of 0.005 allows 505 draws either way.
    const std::array<double, 5> chances = {40 / 101.0, 25 / 101.0, 20 / 101.0, 10 / 101.0, 6 / 101.0};
    for (int q = 0; q < 5; ++q)
        EXPECT_NEAR(counts[q] / static_cast<double>(draws), chances[q], 0.005) << q;
}

} // namespace
