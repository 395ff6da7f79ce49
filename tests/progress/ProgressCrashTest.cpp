#include "progress/Progress.h"

#include "GameLaunch.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <thread>

#include <sys/wait.h>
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
        int ack[2];
        ASSERT_EQ(pipe(ack), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ack[0]);
            SaveForever(folder, acknowledged + 1, ack[1]);
        }
        close(ack[1]);
        char byte;
        const int savesBeforeKill = std::uniform_int_distribution(1, 15)(random);
        for (int i = 0; i < savesBeforeKill; ++i)
            ASSERT_EQ(read(ack[0], &byte, 1), 1) << "the saving process died on its own";
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        int acknowledgedThisRound = savesBeforeKill;
        while (read(ack[0], &byte, 1) == 1)
            ++acknowledgedThisRound;
        close(ack[0]);
        acknowledged += acknowledgedThisRound;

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
