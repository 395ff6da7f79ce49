/*
 * Checks that a device id is created once per folder, read back unchanged afterwards, and replaced
 * when the stored text is invalid. The tests look at both the returned id and the raw file.
 */
#include "engine/platform/DeviceId.h"

#include "engine/core/World.h"

#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace {

std::string FileText(const std::filesystem::path& file)
{
    std::ifstream in(file);
    // Stream buffer iterators skip no whitespace, so the trailing newline is kept and can be
    // compared.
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
    // Needed for its log, where the replacement must be reported.
    World world;
    TempFolder folder;
    std::ofstream(folder / "device-id") << "not-an-id\n";
    const std::string id = DeviceId::LoadOrCreate(folder.path()).Value();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}")));
    EXPECT_EQ(FileText(folder / "device-id"), id + "\n");
    EXPECT_TRUE(world.log.Contains("holds no valid device id"));

    // The folder itself is missing, so the id cannot be stored and the call must throw.
    EXPECT_THROW(DeviceId::LoadOrCreate(folder / "missing"), std::runtime_error);
}
}
