#include "pvp/WinCoinsPayout.h"

#include "engine/core/World.h"
#include "progress/Progress.h"
#include "services/AdsManager.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Both win panels pay through here: a watched video triples the coins, a skipped or failed one
// still pays them once, and nothing closes before the video answers.
TEST(WinCoinsPayout, TriplesForAWatchedVideoAndPaysOnceOtherwise)
{
    struct Case {
        bool watched;
        int coins;
        int adsWatched;
    };
    for (const Case c : {Case{true, 300, 1}, Case{false, 100, 0}}) {
        World world;
        world.log.SetEcho(false);
        AdsManager* ads = world.CreateGameObject("AdsManager")->AddComponent<AdsManager>();
        ads->AdvertCallback = nullptr;
        int closed = 0;
        WinCoinsPayout::PayTripleForVideo(100, [&closed] { ++closed; });
        ASSERT_TRUE(ads->AdvertCallback);
        EXPECT_EQ(closed, 0) << "open until the video answers";
        std::exchange(ads->AdvertCallback, nullptr)(c.watched);
        EXPECT_EQ(Progress::game().Coins(), c.coins) << c.watched;
        EXPECT_EQ(Progress::game().AdsWatchedTotal, c.adsWatched) << c.watched;
        EXPECT_EQ(closed, 1) << c.watched;
    }
}

}
