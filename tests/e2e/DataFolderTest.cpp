/*
 * Runs the headless game against temporary data folders and checks how it treats what is in them.
 * The first test looks at the permission bits of three files after a run; the second holds the
 * folder's lock in the test process, so a game started meanwhile must refuse, and then lets it go
 * for another run.
 */
#include "e2e/ProgramRun.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(DataFolderTest, TheSaveTheScoresAndTheDeviceIdAreReadableByTheirOwnerOnly)
{
    TempFolder folder("territories-rights");
    // Under umask 022 a file created the usual way ends up 0644, so the 0600 expected below must
    // come from the program itself.
    ProgramRun run =
        ProgramRun::Start("--headless --frames 30 --seed 2 --data-dir " + folder.path().string(), {}, "umask 022");
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* name : {"prefs.sqlite", "scores.sqlite", "device-id"}) {
        struct stat status { };
        ASSERT_EQ(::stat((folder / name).c_str(), &status), 0) << name;
        EXPECT_EQ(status.st_mode & 0777, 0600u) << name;
    }
}

TEST(DataFolderTest, ASecondGameOnTheFolderSaysWhichProcessHoldsItAndStops)
{
    TempFolder folder("territories-lock");
    const std::string arguments = "--headless --frames 5 --data-dir " + folder.path().string();
    {
        // The lock belongs to this process, hence getpid() in the expected message; the closing
        // brace releases it before the next run.
        DataFolderLock first(folder.path());
        ProgramRun second = ProgramRun::Start(arguments);
        EXPECT_EQ(second.status, 1) << second.output;
        EXPECT_NE(second.output.find("is in use by process " + std::to_string(::getpid())), std::string::npos)
            << second.output;
        EXPECT_FALSE(std::filesystem::exists(folder / "prefs.sqlite")) << "the save was touched";
    }
    ProgramRun afterwards = ProgramRun::Start(arguments);
    EXPECT_EQ(afterwards.status, 0) << afterwards.output;
}

}
