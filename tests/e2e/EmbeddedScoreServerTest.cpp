/*
 * Starts the game on scratch data folders and judges from its output and the files left behind
 * which score server it used. With the shipped host an embedded server comes up and creates
 * scores.sqlite; with a host set on the command line neither its log lines nor its file may
 * appear. The last test plants a broken database beforehand and expects it to be moved aside and
 * replaced.
 */
#include "e2e/ProgramRun.h"
#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

bool Has(const ProgramRun& run, const std::string& text) { return run.output.find(text) != std::string::npos; }

TEST(EmbeddedScoreServerTest, TheShippedHostIsAScoreServerOfTheGamesOwnInTheDataFolder)
{
    TempFolder scratch("territories-e2e");
    // No host is set here, so the run uses the default one; 240 frames give the server time to
    // start and write its file.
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

// Reads in binary so that the comparison with the planted bytes is exact. A file that cannot be
// opened gives an empty string.
std::string FileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(EmbeddedScoreServerTest, ADamagedBoardIsSetAsideAndTheGamePlaysOnWithAFreshOne)
{
    // Being offline must not change the recovery: both passes expect the same warning, the same
    // kept file and a serving embedded server.
    for (const char* mode : {"--offline", ""}) {
        TempFolder scratch("territories-e2e");
        const std::string damaged = "not a database, though it sits where the scores go\n" + std::string(4096, 'x');
        // The temporary stream is closed at the end of this statement, so the whole text is on
        // disk before the game starts.
        std::ofstream(scratch / "scores.sqlite") << damaged;
        const ProgramRun run = ProgramRun::Start(std::string("--headless --frames 240 --seed 1 ") + mode +
                                                 " --data-dir " + scratch.path().string());
        EXPECT_EQ(run.status, 0) << mode << ": " << run.output;
        EXPECT_TRUE(Has(run, "is damaged (score database: cannot set up the table: file is not a database); it is "
                             "kept as '" +
                                 (scratch / "scores.sqlite.damaged-").string()))
            << run.output;
        EXPECT_TRUE(Has(run, "[ScoreServer] serving http://127.0.0.1:")) << run.output;
        // The kept file's name goes on after "damaged-" with a part the test does not know, so it
        // is found by its prefix.
        std::vector<std::filesystem::path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(scratch.path()))
            if (entry.path().filename().string().starts_with("scores.sqlite.damaged-"))
                kept.push_back(entry.path());
        // Exactly one copy is expected, and the check must stop the test on failure because
        // kept[0] is read next.
        ASSERT_EQ(kept.size(), 1u) << mode;
        EXPECT_EQ(FileText(kept[0]), damaged) << "the old board is kept as it was";
        EXPECT_TRUE(FileText(scratch / "scores.sqlite").starts_with("SQLite format 3")) << mode;
    }
}

}
