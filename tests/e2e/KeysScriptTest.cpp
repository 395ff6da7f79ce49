/*
 * Proves that the game can be played by keyboard alone, in two stages. The script is first scanned
 * to make sure that it holds nothing but key presses, waits and screenshots; then it is run, and
 * the saved progress is loaded into a new World to check the wins and the purchase.
 */
#include "ProgramRun.h"

#include "engine/core/World.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TempFolder.h"
#include "progress/Progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr const char* KeysScript = TERRITORIES_EXAMPLES_DIR "/keys/level1-by-keys.txt";

// The key-only walkthrough from a fresh data folder: three levels won, the heroes' tutorial
// passed and the shop's crystals taken for a video, with no pointer at all. The store keeps it.
TEST(KeysScript, WinsTheFirstLevelsAndBuysInTheShopWithoutThePointer)
{
    std::ifstream script(KeysScript);
    // An unreadable script would give no lines, and the scan below would pass without checking
    // anything.
    ASSERT_TRUE(script) << KeysScript;
    std::string line;
    // Only the first word counts: "key B" passes, "click 185 930" fails, and a blank line leaves
    // the command empty and passes.
    for (int number = 1; std::getline(script, line); ++number) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        EXPECT_TRUE(command.empty() || command[0] == '#' || command == "key" || command == "wait" ||
                    command == "screenshot")
            << "line " << number << " is not a key: " << line;
    }

    TempFolder folder("territories-keys-script");
    // The save goes to a subfolder and the screenshots to its parent, so the store below must be
    // opened on "data" too.
    const ProgramRun run = ProgramRun::Walkthrough(KeysScript, folder / "data", folder.path());
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* shot :
         {"menu-focus.png", "battle-cursor.png", "level-complete-focus.png", "shop-focus.png", "shop-paid.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / shot)) << shot;

    World world(1);
    world.log.SetEcho(false);
    world.SetService(std::make_unique<KeyValueStore>(KeyValueStore::FileIn(folder / "data")));
    const Progress::Game& game = Progress::game();
    EXPECT_EQ(game.CurrentLevel, 3) << "the three first levels won";
    EXPECT_EQ(game.Crystals(), 5) << "the crystals pack";
    EXPECT_GE(game.TimeShopGemsRewardUsed.Year(), 2000) << "its cooldown runs";
    EXPECT_GT(game.Coins(), 0);
}

}
