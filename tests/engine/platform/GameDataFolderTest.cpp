#include "engine/core/GameDataFolder.h"
#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// An installed program finds the data its package put beside it; a program in a build folder
// (or a prefix without the world) finds none and falls back to its source tree.
TEST(GameDataFolderTest, AnInstalledProgramFindsTheDataOfItsPrefix)
{
    TempFolder prefix;
    const std::filesystem::path data = prefix / "share" / "territories";
    std::filesystem::create_directories(data / "world");
    std::ofstream(data / "world" / "world.txt") << "earth.txt\n";

    EXPECT_EQ(GameDataFolder::InstalledBeside(prefix / "games" / "territories"), data);
    EXPECT_EQ(GameDataFolder::InstalledBeside(prefix / "bin" / "territories"), data);
    EXPECT_TRUE(GameDataFolder::InstalledBeside(prefix / "share" / "territories" / "territories").empty());

    TempFolder build;
    EXPECT_TRUE(GameDataFolder::InstalledBeside(build / "build" / "territories").empty());
}

}
