/*
 * Plays the missions walkthrough in a separate process and then inspects the save it left. The new
 * World with a store on the same folder has to be in place before Progress is read, since the
 * checks look at the progress kept there and not at anything the run returned.
 */
#include "ProgramRun.h"

#include "engine/core/World.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TempFolder.h"
#include "progress/Progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// Searches the current progress, so it is meaningful only once the store is set. The pointer leads
// into the DailyMissions list itself and is null when no record has that ID.
const Progress::Game::Mission* Daily(const std::string& id)
{
    for (const Progress::Game::Mission& record : Progress::game().DailyMissions)
        if (record.ID == id)
            return &record;
    return nullptr;
}

// The example of the missions, run as a player would from a fresh data folder: two wins, two
// daily missions and the first chest collected, an achievement rung claimed, all of it saved.
TEST(MissionsScript, CollectsMissionsAChestAndARungAndSavesThem)
{
    TempFolder folder("territories-missions-script");
    const ProgramRun run =
        ProgramRun::Walkthrough(TERRITORIES_EXAMPLES_DIR "/missions/daily-missions.txt", folder.path(), folder.path());
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* shot : {"daily-missions.png", "chest-locked.png", "chest-payout.png", "achievements-claimed.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / shot)) << shot;

    World world(1);
    world.log.SetEcho(false);
    world.SetService(std::make_unique<KeyValueStore>(KeyValueStore::FileIn(folder.path())));
    const Progress::Game& game = Progress::game();
    EXPECT_EQ(game.CurrentLevel, 2);
    ASSERT_NE(Daily("1000"), nullptr);
    EXPECT_EQ(Daily("1000")->Value, 2) << "both wins count for the day";
    EXPECT_TRUE(Daily("0100")->Collected);
    EXPECT_TRUE(Daily("0300")->Collected);
    // The size is asserted first because the next lines index the list: the first chest is taken,
    // the second is not.
    ASSERT_EQ(game.CollectedDailyMissionReward.size(), 6u);
    EXPECT_TRUE(game.CollectedDailyMissionReward[0]);
    EXPECT_FALSE(game.CollectedDailyMissionReward[1]);
    EXPECT_EQ(game.Crystals(), 1 + 5) << "the chest's crystal and the rung's five";
    // The sum is exact, 6 crystals, while the coins below have only a lower bound of 225 + 75 + 20
    // = 320.
    EXPECT_GE(game.Coins(), 3 * 75 + 75 + 20);
    for (const Progress::Game::Achievement& record : game.Achievements)
        if (record.Type == "DefeatEnemyUnits") {
            EXPECT_EQ(record.ID, "201");
            EXPECT_EQ(record.Level, 2);
        }
}

}
