/*
 * Runs a table of paths through LimitedFile::Read with a limit of 100 bytes and compares the
 * problem it returns and the size of the text it leaves behind.
 */
#include "engine/core/LimitedFile.h"
#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

TEST(LimitedFileTest, ReadsARegularFileWithinTheLimitAndRefusesEverythingElseWithAReason)
{
    TempFolder scratch("limited-file");
    const std::filesystem::path& folder = scratch.path();
    std::ofstream(folder / "small.txt") << "wait 1\n";
    std::ofstream(folder / "large.txt") << std::string(101, 'x');
    std::ofstream(folder / "limit.txt") << std::string(100, 'x');
    // Stops the test if the pipe can't be made, since its case would then report a missing file.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    const struct {
        std::filesystem::path file;
        std::optional<std::string> problem;
        std::size_t size;
    } cases[] = {
        {folder / "small.txt", std::nullopt, 7},
        {folder / "limit.txt", std::nullopt, 100},
        {folder / "large.txt", "is 101 bytes, more than the 100 that are read", 0},
        {folder, "is a folder", 0},
        {"/dev/zero", "is not a regular file", 0},
        {folder / "pipe", "is not a regular file", 0}, // and no wait for a writer
        {folder / "missing.txt", "No such file or directory", 0},
    };
    for (const auto& c : cases) {
        // Starts non-empty, so a refused read passes only if it clears the string: 9 characters
        // before, 0 after.
        std::string text = "left over";
        EXPECT_EQ(LimitedFile::Read(c.file, text, 100), c.problem) << c.file;
        EXPECT_EQ(text.size(), c.size) << c.file;
    }
}

}
