/*
 * Checks the life of the device-id file: created on first use, read back afterwards, replaced when
 * invalid and kept at mode 0600. DeviceId::LoadOrCreate does all of this in one call, so each test
 * prepares a temporary folder, calls it and looks at the files. The last test also covers its
 * removal of temporary files whose process has ended.
 */
#include "engine/platform/DeviceId.h"

#include "engine/core/World.h"

#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Returns the whole file with its newline, or an empty string if it can't be opened.
std::string FileText(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DeviceIdTest, IsMadeOnceAndKeptInTheDataFolder)
{
    TempFolder first, second;
    const std::string id = DeviceId::LoadOrCreate(first.path()).Value();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    EXPECT_EQ(FileText(first / "device-id"), id + "\n");
    EXPECT_EQ(DeviceId::LoadOrCreate(first.path()).Value(), id);
    // Drawn from the system, not the seeded generator: another folder gets another id.
    EXPECT_NE(DeviceId::LoadOrCreate(second.path()).Value(), id);
}

TEST(DeviceIdTest, ReplacesAnInvalidIdAndReportsAFolderItCannotWrite)
{
    // Gives the warning about the invalid id a log to land in.
    World world;
    TempFolder folder;
    std::ofstream(folder / "device-id") << "not-an-id\n";
    const std::string id = DeviceId::LoadOrCreate(folder.path()).Value();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}")));
    EXPECT_EQ(FileText(folder / "device-id"), id + "\n");
    EXPECT_TRUE(world.log.Contains("holds no valid device id"));

    // The folder itself doesn't exist, so no id could be kept; the call throws instead of
    // returning one.
    EXPECT_THROW(DeviceId::LoadOrCreate(folder / "missing"), std::runtime_error);
}

TEST(DeviceIdTest, IsReadableByItsOwnerOnlyAndTheTemporariesOfDeadRunsGo)
{
    TempFolder folder;
    const auto rights = [&](const char* name) {
        struct stat status { };
        return ::stat((folder / name).c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
    };
    DeviceId::LoadOrCreate(folder.path());
    EXPECT_EQ(rights("device-id"), 0600u);
    ASSERT_EQ(::chmod((folder / "device-id").c_str(), 0644), 0); // as an older version stored it
    DeviceId::LoadOrCreate(folder.path());
    EXPECT_EQ(rights("device-id"), 0600u);

    // A process that has ended, whose number nothing uses for now.
    const pid_t gone = ::fork();
    // Leaves by _exit, so the child runs no destructors and can't remove the folder its parent
    // still uses.
    if (gone == 0)
        ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    // The wait above matters: until it is reaped, an ended child still counts as an existing
    // process. The parent's number serves as one that is surely running.
    const std::string dead = "device-id." + std::to_string(gone) + ".tmp";
    const std::string alive = "device-id." + std::to_string(::getppid()) + ".tmp";
    for (const std::string& name : {dead, alive, std::string("device-id.notes.tmp")})
        std::ofstream(folder / name) << "0123\n";
    // A valid id is already stored, so the clean-up must happen on a plain load too.
    DeviceId::LoadOrCreate(folder.path());
    EXPECT_FALSE(std::filesystem::exists(folder / dead)) << "left by a run that was killed";
    EXPECT_TRUE(std::filesystem::exists(folder / alive)) << "a running process may be storing its id";
    EXPECT_TRUE(std::filesystem::exists(folder / "device-id.notes.tmp")) << "not one of ours";
}
}
