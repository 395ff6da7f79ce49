#include "ProgramRun.h"

#include "engine/core/World.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TempFolder.h"
#include "progress/Progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace {

// The PvP example, run as a player with four levels won would: matchmaking, the countdown, a
// battle won, the wheel spun for free and again for a video, the league table and the profile.
TEST(PvpScript, WinsAMatchFromTheMenuSpinsTheWheelTwiceAndOpensTheLeagueAndTheProfile)
{
    TempFolder folder("territories-pvp-script");
    // The data folder of a first start, as the script's notes make it, with four levels won.
    const std::string dataDir = " --data-dir " + folder.path().string();
    ASSERT_EQ(ProgramRun::Start("--headless --frames 300" + dataDir).status, 0);
    {
        World world(1);
        world.log.SetEcho(false);
        world.SetService(std::make_unique<KeyValueStore>(KeyValueStore::FileIn(folder.path())));
        Progress::game().CurrentLevel = 4;
        Progress::game().SetUserScore(120);
        Progress::game().HighestUserScore = 120;
        Progress::Save();
    }
    const ProgramRun run =
        ProgramRun::Walkthrough(TERRITORIES_EXAMPLES_DIR "/pvp/pvp-match.txt", folder.path(), folder.path());
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* shot : {"pvp-matchmaking.png", "pvp-countdown.png", "pvp-battle.png", "pvp-wheel-spinning.png",
                             "pvp-victory.png", "pvp-second-spin.png", "pvp-league.png", "pvp-profile.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / shot)) << shot;

    World world(1);
    world.log.SetEcho(false);
    world.SetService(std::make_unique<KeyValueStore>(KeyValueStore::FileIn(folder.path())));
    const Progress::Game& game = Progress::game();
    EXPECT_GE(game.UserScore(), 150) << "a win gains 30 to 49";
    EXPECT_LE(game.UserScore(), 169);
    EXPECT_EQ(game.HighestUserScore, game.UserScore());
    EXPECT_EQ(game.PVPSingleWins, 1);
    EXPECT_EQ(game.AdsWatchedTotal, 2) << "the second spin's video and the interstitial after the match";
    EXPECT_GT(game.Coins(), 0) << "the wheel and the match pay coins";
}

// The simulation plays PvP matches against drawn opponents: a line per match, the same every time
// (cut short, as the lines and not the outcomes are the point here).
TEST(PvpScript, SimulatedMatchesRunAndRepeat)
{
    const std::string arguments = "simulate --pvp --league 3 --runs 2 --player greedy --time-limit 20 --seed 2";
    const ProgramRun run = ProgramRun::Start(arguments);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, ProgramRun::Start(arguments).output);
    int matches = 0;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        matches += line.rfind("{\"mode\":\"pvp\",\"level\":", 0) == 0;
    EXPECT_EQ(matches, 2) << run.output;
    EXPECT_NE(run.output.find("{\"summary\":true,\"player\":\"greedy\",\"battles\":2,"), std::string::npos)
        << run.output;
}

}
