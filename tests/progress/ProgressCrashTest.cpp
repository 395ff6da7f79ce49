#include "progress/Progress.h"

#include "support/GameLaunch.h"
#include "support/KilledWriter.h"

#include <gtest/gtest.h>

#include <random>

#include <unistd.h>

namespace {

// Saves generation after generation, each acknowledged on the pipe once written. The two
// records of one generation agree: the sound flag says whether the coin count is even.
[[noreturn]] void SaveForever(const TempDataFolder& folder, int generation, int ackPipe)
{
    try {
        GameLaunch launch(folder);
        for (;; ++generation) {
            Progress::game().SetCoins(generation);
            Progress::game().UserName = std::string(2000 + generation % 500, 'n');
            Progress::settings().IsSound = generation % 2 == 0;
            Progress::Save();
            const char ack = 1;
            if (write(ackPipe, &ack, 1) != 1)
                _exit(3);
        }
    } catch (...) {
        _exit(2);
    }
}

TEST(ProgressCrashTest, AProcessKilledDuringASaveKeepsThePreviousSaveReadable)
{
    TempDataFolder folder;
    std::mt19937 random(777);
    int acknowledged = 0;
    for (int round = 0; round < 5; ++round) {
        const int saved =
            RunAndKillMidWrite(random, 15, 3000, [&](int ackPipe) { SaveForever(folder, acknowledged + 1, ackPipe); });
        ASSERT_GE(saved, 1) << "the saving process died on its own";
        acknowledged += saved;

        GameLaunch launch(folder);
        const int coins = Progress::game().Coins();
        EXPECT_FALSE(launch.world.log.Contains("could not be read"));
        EXPECT_EQ(launch.store.Keys().size(), 2u);
        // A save may land just before the kill, before its acknowledgement.
        EXPECT_TRUE(coins == acknowledged || coins == acknowledged + 1) << coins << " vs " << acknowledged;
        EXPECT_EQ(Progress::settings().IsSound, coins % 2 == 0) << "both records come from one save";
        acknowledged = coins;
    }
}

}
