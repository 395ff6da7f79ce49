// The map generator as a program: repeatable, and the committed maps are its current output.
#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

const char* const MapFiles[] = {"earth.txt", "mars.txt", "pvp.txt"};

// Runs mapgen without a shell; its exit status.
int RunMapgen(const std::string& seed, const std::filesystem::path& out)
{
    // argv below points into these strings, so args must not change or go out of scope before
    // posix_spawn returns.
    std::vector<std::string> args{MAPGEN_BINARY, "--seed", seed, "--out", out.string()};
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& arg : args)
        argv.push_back(arg.data());
    // The argument list has no length of its own; the null entry marks its end.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output is silenced; what mapgen writes to standard error still reaches the
    // test log.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, so anything but zero means there is no child to
    // wait for.
    int spawned = posix_spawn(&pid, MAPGEN_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, which matches neither the 0 nor the 2 the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened reads as an empty string, so two missing files would compare equal.
std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(Mapgen, CommittedMapsAreTheOutputOfSeedOne)
{
    TempFolder folder;
    ASSERT_EQ(RunMapgen("1", folder.path()), 0);
    std::filesystem::path committed = std::filesystem::path(TERRITORIES_DATA_DIR) / "world";
    // Comparing inside EXPECT_TRUE keeps whole maps out of the failure message.
    for (const char* name : MapFiles)
        EXPECT_TRUE(Read(folder.path() / name) == Read(committed / name))
            << name << " differs from the generator's output: run mapgen and commit data/world";
}

TEST(Mapgen, SameSeedSameMapsOtherSeedOtherMaps)
{
    TempFolder first;
    TempFolder second;
    ASSERT_EQ(RunMapgen("5", first.path()), 0);
    ASSERT_EQ(RunMapgen("5", second.path()), 0);
    for (const char* name : MapFiles) {
        std::string text = Read(first.path() / name);
        // Without this check, two runs that wrote nothing would pass as the same map.
        EXPECT_FALSE(text.empty()) << name;
        EXPECT_TRUE(text == Read(second.path() / name)) << name;
        EXPECT_FALSE(text == Read(std::filesystem::path(TERRITORIES_DATA_DIR) / "world" / name)) << name;
    }
}

TEST(Mapgen, RejectsABadSeed)
{
    TempFolder folder;
    EXPECT_EQ(RunMapgen("seven", folder.path()), 2);
}
