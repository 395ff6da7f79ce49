/*
 * Checks the replay archive on disk: how many battles it keeps, how it names and orders their
 * files, and what Load reports for files it cannot read. Load returns an error or nothing, so a
 * false result means success.
 */
#include "replay/ReplayArchive.h"
#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

Replay Battle(int level)
{
    Replay replay;
    replay.program = "test";
    replay.level = level;
    replay.hero = "Miner";
    replay.result = "won";
    return replay;
}

// A long career keeps the newest 50 battles, and two battles ended in the same second both stay.
TEST(ReplayArchive, KeepsTheNewestFiftyBattles)
{
    const TempFolder folder("territories-replays");
    const ReplayArchive archive(folder / "replays");
    const auto start = std::chrono::system_clock::from_time_t(1800000000);
    std::string error;
    // Minutes 0 to 52 make 53 battles and the repeat below makes 54, so minutes 0 to 3 must go.
    // The oldest left is minute 4, saved as level 4 and named level5.
    for (int i = 0; i < 53; ++i)
        ASSERT_TRUE(archive.Save(Battle(i % 26), start + std::chrono::minutes(i), error)) << error;
    // Same second and same level as the last one (52 % 26 is 0, hence level1), so only the -2
    // suffix keeps the names apart.
    ASSERT_TRUE(archive.Save(Battle(52 % 26), start + std::chrono::minutes(52), error)) << error;
    const std::vector<std::filesystem::path> kept = archive.Newest();
    ASSERT_EQ(kept.size(), ReplayArchive::Kept);
    EXPECT_EQ(kept.back().filename(), "2027-01-15-080400-level5.replay") << "the four oldest are gone";
    Replay read;
    EXPECT_EQ(kept.front().filename(), "2027-01-15-085200-level1.replay");
    EXPECT_EQ(kept[1].filename(), "2027-01-15-085200-level1-2.replay");
    EXPECT_FALSE(ReplayArchive::Load(kept.front(), read));
}

TEST(ReplayArchive, ABadFileIsNamedWithItsLine)
{
    const TempFolder folder("territories-replays");
    const std::filesystem::path file = folder / "old.replay";
    std::ofstream(file) << "territories-replay 0\n";
    Replay read;
    const auto error = ReplayArchive::Load(file, read);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error,
              file.string() + ":1: replay format version 0 is not supported (this program reads versions 1 to 2)");
    EXPECT_TRUE(ReplayArchive::Load(folder / "missing.replay", read));
}

}
