#include "ProgramRun.h"

#include "engine/core/World.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TempFolder.h"
#include "progress/Progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// The shop example from a fresh data folder: three levels won, the crystals pack taken for a
// watched video, the hero raised until the coins fall short and the pop-up's video paid, the
// settings' vibration switched off. The store keeps all of it.
TEST(ShopScript, TakesAPackPaysTheShortUpgradeVideoAndSwitchesASetting)
{
    TempFolder folder("territories-shop-script");
    const ProgramRun run =
        ProgramRun::Walkthrough(TERRITORIES_EXAMPLES_DIR "/shop/shop.txt", folder / "data", folder.path());
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* shot : {"tutorial-hand.png", "shop.png", "shop-countdown.png", "not-enough-money.png",
                             "heroes-paid.png", "settings.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / shot)) << shot;

    World world(1);
    world.log.SetEcho(false);
    world.SetService(std::make_unique<KeyValueStore>(KeyValueStore::FileIn(folder / "data")));
    const Progress::Game& game = Progress::game();
    EXPECT_EQ(game.CurrentLevel, 3) << "the three first levels won";
    EXPECT_EQ(game.Crystals(), 5) << "the crystals pack";
    EXPECT_GE(game.TimeShopGemsRewardUsed.Year(), 2000) << "its cooldown runs";
    EXPECT_EQ(game.AdsCountToday, 1);
    const Progress::Game::Unit* miner = game.FindUnit("Miner");
    ASSERT_NE(miner, nullptr);
    EXPECT_EQ(miner->Level(), 5) << "four coin upgrades";
    EXPECT_EQ(game.Coins(), 260) << "510 won, 450 spent on the upgrades, 200 for the pop-up's video";
    EXPECT_FALSE(Progress::settings().IsVibration);
    EXPECT_TRUE(Progress::settings().IsSound);
}

}
