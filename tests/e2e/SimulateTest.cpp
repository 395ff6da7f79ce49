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
    EXPECT_NE(first.output.find("{\"summary\":true,\"player\":\"greedy\",\"battles\":2,"), std::string::npos);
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
        {"simulate --player expert", "--player needs idle, greedy or ai"},
        {"simulate --frames 3", "unknown option '--frames'"},
    };
    for (auto [arguments, message] : cases) {
        ProgramRun run = ProgramRun::Start(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
    }
}

}
