#include "e2e/ProgramRun.h"
#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

bool Has(const ProgramRun& run, const std::string& text) { return run.output.find(text) != std::string::npos; }

TEST(EmbeddedScoreServerTest, TheShippedHostIsAScoreServerOfTheGamesOwnInTheDataFolder)
{
    TempFolder scratch("territories-e2e");
    const ProgramRun run = ProgramRun::Start("--headless --frames 240 --seed 1 --data-dir " + scratch.path().string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "[ScoreServer] serving http://127.0.0.1:")) << run.output;
    EXPECT_TRUE(Has(run, "(the embedded score server)")) << run.output;
    EXPECT_FALSE(Has(run, "[Server] ERROR")) << run.output;
    EXPECT_TRUE(std::filesystem::exists(scratch / "scores.sqlite"));
}

TEST(EmbeddedScoreServerTest, AConfiguredHostIsUsedAsItIs)
{
    TempFolder scratch("territories-e2e");
    // Offline, so that nothing is sent to the configured host.
    const ProgramRun run =
        ProgramRun::Start("--headless --frames 30 --offline --set ScoreServerHost=https://scores.example.org"
                          " --data-dir " +
                          scratch.path().string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "ScoreServerHost = https://scores.example.org (command line)")) << run.output;
    EXPECT_FALSE(Has(run, "[ScoreServer]")) << run.output;
    EXPECT_FALSE(std::filesystem::exists(scratch / "scores.sqlite"));
}

}
