#include "ProgramRun.h"

#include "engine/core/World.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TempFolder.h"
#include "progress/Progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// The example of the game loop, run as a player would from a fresh data folder: the level is
// won, its coins credited, and the save holds both after the run.
TEST(GameLoopScript, WinsTheFirstLevelAndSavesTheProgress)
{
    TempFolder folder("territories-loop-script");
    const ProgramRun run =
        ProgramRun::Walkthrough(TERRITORIES_EXAMPLES_DIR "/menu/level1-win.txt", folder.path(), folder.path());
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* shot :
         {"menu.png", "hud.png", "level-complete.png", "menu-level2.png", "pause.png", "menu-back.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / shot)) << shot;

    World world(1);
    world.log.SetEcho(false);
    world.SetService(std::make_unique<KeyValueStore>(KeyValueStore::FileIn(folder.path())));
    EXPECT_EQ(Progress::game().CurrentLevel, 1);
    const int coins = Progress::game().Coins();
    EXPECT_TRUE(coins >= 75 && coins <= 125 && coins % 5 == 0) << coins;
}

}
