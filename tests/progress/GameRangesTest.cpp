/*
 * Stores damaged game and settings records, reads them back through Progress and checks what the
 * game gets to see. Numbers in the game record move to the nearest end of their range, while a
 * text size that is not offered falls back to the plain one. Either repair must leave a single log
 * line, and a good value none. Each case writes its record after the launch is set up and before
 * the first read.
 */
#include "progress/GameRanges.h"

#include "support/GameLaunch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace {

using Game = Progress::Game;

const std::string GameKey = "Progress+Game+_game";

TEST(GameRangesTest, StoredNumbersOutsideTheirRangeAreClampedWithOneLogLine)
{
    // Every reader returns a double so that one table can hold all the members. CurrentLevel 25 is
    // the row already in range. The row with Level 26 and Duplicates -3 checks two repairs in one
    // number: 25 * 100 + 0 = 2500, and both together may log only one line.
    struct Case {
        const char* members; // inside <Game>
        std::function<double(const Game&)> read;
        double expected;
    } cases[] = {
        {"<CurrentLevel>2147483647</CurrentLevel>", [](const Game& g) { return g.CurrentLevel; }, 1'000'000},
        {"<CurrentLevel>-5</CurrentLevel>", [](const Game& g) { return g.CurrentLevel; }, 0},
        {"<CurrentLevel>25</CurrentLevel>", [](const Game& g) { return g.CurrentLevel; }, 25},
        {"<IdColor>-1</IdColor>", [](const Game& g) { return g.IdColor; }, 0},
        {"<IdColor>10</IdColor>", [](const Game& g) { return g.IdColor; }, 9},
        {"<KilledEnemyUnits>NaN</KilledEnemyUnits>", [](const Game& g) { return g.KilledEnemyUnits; }, 0},
        {"<KilledEnemyUnits>-INF</KilledEnemyUnits>", [](const Game& g) { return g.KilledEnemyUnits; }, 0},
        {"<Coins>-20</Coins>", [](const Game& g) { return g.Coins(); }, 0},
        {"<Crystals>2147483647</Crystals>", [](const Game& g) { return g.Crystals(); }, 1'000'000'000},
        {"<UserScore>-40</UserScore>", [](const Game& g) { return g.UserScore(); }, 0},
        {"<PVPLeagueID>0</PVPLeagueID>", [](const Game& g) { return g.PVPLeagueID; }, 1},
        {"<PVPLeagueID>14</PVPLeagueID>", [](const Game& g) { return g.PVPLeagueID; }, 13},
        {"<PVPWinsInRow>-1</PVPWinsInRow>", [](const Game& g) { return g.PVPWinsInRow; }, 0},
        {"<UpgradeUnits>-1</UpgradeUnits>", [](const Game& g) { return g.UpgradeUnits; }, 0},
        {"<UpgradeSpawn>99</UpgradeSpawn>", [](const Game& g) { return g.UpgradeSpawn; }, 5},
        {"<Units><Unit><ID>Miner</ID><Level>0</Level></Unit></Units>", [](const Game& g) { return g.Units[0].Level(); },
         1},
        {"<Units><Unit><ID>Miner</ID><Level>26</Level><Duplicates>-3</Duplicates></Unit></Units>",
         [](const Game& g) { return g.Units[0].Level() * 100 + g.Units[0].Duplicates(); }, 2500},
        {"<DailyMissions><Mission><ID>1</ID><Value>-7</Value></Mission></DailyMissions>",
         [](const Game& g) { return g.DailyMissions[0].Value; }, 0},
    };
    for (const Case& c : cases) {
        // A new folder and launch for each case keep the log lines and stored keys of one from
        // being counted in the next.
        TempDataFolder folder;
        GameLaunch launch(folder);
        launch.store.SetString(GameKey, std::string("<Game>") + c.members + "</Game>");
        EXPECT_EQ(c.read(Progress::game()), c.expected) << c.members;
        const std::size_t lines = launch.world.log.CountContaining("out of range were clamped");
        // The expected value 25 stands for the one row that needs no clamping. A new row whose
        // value is in range, or one that clamps to 25, would need a different test here.
        EXPECT_EQ(lines, c.expected == 25 ? 0u : 1u) << c.members;
        EXPECT_EQ(launch.store.Keys().size(), 1u) << "clamping keeps the record, it is not set aside";
    }
}

// A hand-edited or damaged settings record must not draw the labels at a size no panel was laid
// out for; the rest of the record is kept.
TEST(GameRangesTest, AStoredTextSizeTheGameDoesNotOfferReadsAsThePlainSize)
{
    // 137 lies between two offered sizes and 1000 above both, yet each reads as 100: the nearest
    // size is not used, unlike the clamping above.
    const std::pair<int, int> cases[] = {{125, 125}, {150, 150}, {137, 100}, {-1, 100}, {1000, 100}};
    for (const auto& [stored, expected] : cases) {
        TempDataFolder folder;
        GameLaunch launch(folder);
        // IsSound is stored beside the size to show that a bad size does not cost the record its
        // other members.
        launch.store.SetString("Progress+Settings+_settings", "<Settings><IsSound>false</IsSound><TextSize>" +
                                                                  std::to_string(stored) + "</TextSize></Settings>");
        EXPECT_EQ(Progress::settings().TextSize, expected) << stored;
        EXPECT_FALSE(Progress::settings().IsSound) << stored;
        // A size that comes back as stored was accepted and logs nothing; a replaced one logs
        // exactly one line.
        EXPECT_EQ(launch.world.log.CountContaining("text size"), stored == expected ? 0u : 1u) << stored;
    }
}

}
