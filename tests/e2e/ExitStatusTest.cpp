/*
 * Provokes one failure at start and one at the final save, and checks that each ends the program
 * with status 1 and a message naming the cause.
 */
#include "e2e/ProgramRun.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TempFolder.h"
#include "support/SecondConnection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(ExitStatusTest, UnloadableWorldDataStopsAtStartNamingTheFileAndLine)
{
    TempFolder scratch("territories-exit");
    const std::filesystem::path world = scratch / "world";
    std::filesystem::copy(std::filesystem::path(TERRITORIES_DATA_DIR) / "world", world);
    // The bad line goes at the end of a copy, leaving the shared data intact. Counting the lines
    // afterwards gives the number the error must name.
    std::ofstream(world / "mars.txt", std::ios::app) << "area nowhere\n";
    std::ifstream lines(world / "mars.txt");
    int lastLine = 0;
    for (std::string line; std::getline(lines, line);)
        ++lastLine;

    ProgramRun run = ProgramRun::Start("--headless --frames 10 --data-dir " + (scratch / "data").string() +
                                       " --set WorldDataFolder=" + world.string());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find((world / "mars.txt").string() + ":" + std::to_string(lastLine) + ": "), std::string::npos)
        << run.output;
    // The store is opened only if its file exists; a file without keys is accepted too.
    EXPECT_FALSE(std::filesystem::exists(scratch / "data" / "prefs.sqlite") &&
                 !KeyValueStore(scratch / "data" / "prefs.sqlite").Keys().empty())
        << "nothing was played, so nothing was saved";
}

TEST(ExitStatusTest, AFinalSaveThatFailsExitsWithStatusOneAndSaysSo)
{
    TempFolder scratch("territories-exit");
    const std::filesystem::path data = scratch / "data";
    std::filesystem::create_directories(data);
    // Creates the store and gives it a row before the second connection opens it.
    KeyValueStore(KeyValueStore::FileIn(data)).SetString("other", "1");
    SecondConnection other(KeyValueStore::FileIn(data));
    // BEGIN IMMEDIATE takes SQLite's write lock at once, and without a commit it lasts as long as
    // this connection.
    other.Run("BEGIN IMMEDIATE; UPDATE kv SET key = key;"); // held for the whole run

    ProgramRun run = ProgramRun::Start("--headless --frames 2 --data-dir " + data.string());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("territories: the progress was not saved"), std::string::npos) << run.output;
}

}
