#include "e2e/ProgramRun.h"

#include <gtest/gtest.h>

namespace {

TEST(SimulateTest, SameCommandSameBattlesWithALineEachAndASummary)
{
    const std::string arguments = "simulate --level 0 --runs 2 --player greedy --seed 4";
    ProgramRun first = ProgramRun::Start(arguments);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(first.output, ProgramRun::Start(arguments).output);
    EXPECT_NE(first.output.find("{\"mode\":\"campaign\",\"level\":0,\"seed\":4,\"winner\":\"player\""), std::string::npos)
        << first.output;
    EXPECT_NE(first.output.find("\"seed\":5,"), std::string::npos);
    EXPECT_NE(first.output.find("{\"level_summary\":true,\"mode\":\"campaign\",\"level\":0,\"battles\":2,"),
              std::string::npos);
    EXPECT_NE(first.output.find("{\"summary\":true,\"player\":\"greedy\",\"battles\":2,"), std::string::npos);
}

TEST(SimulateTest, TheTableHasARowPerLevelAndOneForAllInsteadOfTheLines)
{
    ProgramRun run = ProgramRun::Start("simulate --levels 1-2 --runs 2 --player strong --format table --seed 3");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.rfind("level    wins  win rate  95% interval  median s  timeouts\n", 0), 0u) << run.output;
    EXPECT_NE(run.output.find("\n    1     2/2      100%   34% - 100%"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\n    2     2/2      100%"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\n  all     4/4      100%"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find('{'), std::string::npos) << run.output;
}

TEST(SimulateTest, AnIdlePlayerRunsOutOfTimeOrLoses)
{
    ProgramRun run = ProgramRun::Start("simulate --level 1 --player idle --time-limit 30 --seed 1");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("\"winner\":\"player\""), std::string::npos) << run.output;
}

TEST(SimulateTest, BadOptionsSayWhy)
{
    const std::pair<const char*, const char*> cases[] = {
        {"simulate --levels 5-2", "--levels needs A-B"},
        {"simulate --league 14", "--league needs a league from 1 to 13"},
        {"simulate --player expert", "--player needs idle, greedy, ai or strong"},
        {"simulate --format xml", "--format needs json or table"},
        {"simulate --frames 3", "unknown option '--frames'"},
    };
    for (auto [arguments, message] : cases) {
        ProgramRun run = ProgramRun::Start(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
    }
}

}
