#include "ProgramRun.h"

#include "engine/core/World.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TempFolder.h"
#include "progress/Progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// The PvP example, run as a player with four levels won would: matchmaking, the countdown, the
// battle, a retreat (which costs nothing below a rating of 0), the league table and the profile.
TEST(PvpScript, PlaysAMatchFromTheMenuAndOpensTheLeagueAndTheProfile)
{
    TempFolder folder("territories-pvp-script");
    {
        World world(1);
        world.log.SetEcho(false);
        world.SetService(std::make_unique<KeyValueStore>(KeyValueStore::FileIn(folder.path())));
        Progress::game().CurrentLevel = 4;
        Progress::game().SetUserScore(120);
        Progress::Save();
    }
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(folder.path()); // the script's screenshots land here
    const ProgramRun run = ProgramRun::Start("--headless --seed 3 --fixed-dt 0.02 --data-dir " + folder.path().string() +
                                             " --script " TERRITORIES_DATA_DIR "/pvp/pvp-match.txt");
    std::filesystem::current_path(cwd);
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* shot : {"pvp-matchmaking.png", "pvp-countdown.png", "pvp-battle.png", "pvp-retreat.png",
                             "pvp-league.png", "pvp-profile.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / shot)) << shot;

    World world(1);
    world.log.SetEcho(false);
    world.SetService(std::make_unique<KeyValueStore>(KeyValueStore::FileIn(folder.path())));
    EXPECT_EQ(Progress::game().UserScore(), 115) << "the retreat costs 5 rating";
}

}
