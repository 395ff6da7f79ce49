/*
 * Checks the replay text format in both directions, starting from one good offline text and an
 * online one derived from it. Reading and writing back must give the same text, byte for byte.
 * Damaged variants are made by replacing a piece of a good text, and each must fail with the
 * expected line and message. Read returns an error or nothing, so a false result means success.
 */
#include "replay/ReplayFormat.h"

#include <gtest/gtest.h>

namespace {

const std::string Good = "territories-replay 1\n"
                         "program 0.9.0\n"
                         "battle pvp 2 league 3\n"
                         "seed 00000001deadbeef0badf00d00000000\n"
                         "step 0.0166666675\n"
                         "player Miner 3 colour 1 upgrades 2 1 0\n"
                         "opponent Viking 5 colour 3\n"
                         "opponent - 0 colour 4\n"
                         "active 222\n"
                         "order 230 0 3\n"
                         "order 230 1 3\n"
                         "order 900 3 2\n"
                         "end won 5400 00ff00ff00ff00ff\n";

TEST(ReplayFormat, AReplayReadsBackAsWritten)
{
    Replay replay;
    ASSERT_FALSE(ReplayFormat::Read(Good, replay));
    EXPECT_TRUE(replay.pvp);
    // The 32 hex digits are read as four words of eight, leading zeros included.
    EXPECT_EQ(replay.seed, (std::array<std::uint32_t, 4>{1, 0xdeadbeef, 0x0badf00d, 0}));
    ASSERT_EQ(replay.opponents.size(), 2u);
    // A hero written as "-" reads back as an empty name.
    EXPECT_EQ(replay.opponents[1].hero, "");
    ASSERT_EQ(replay.orders.size(), 3u);
    EXPECT_EQ(replay.orders[2].from, 3);
    EXPECT_EQ(replay.hash, 0x00ff00ff00ff00ffull);
    EXPECT_EQ(ReplayFormat::Write(replay), Good);
}

// An online battle's replay: version 2, with the sides people played.
const std::string Online = [] {
    std::string text = Good;
    text.replace(text.find("territories-replay 1"), 20, "territories-replay 2");
    text.replace(text.find("order 230 0 3"), 0, "person 1\nperson 3 left 600\n");
    return text;
}();

TEST(ReplayFormat, AnOnlineReplayKeepsItsPeopleAndAnOfflineOneStaysVersion1)
{
    Replay replay;
    ASSERT_FALSE(ReplayFormat::Read(Online, replay));
    EXPECT_EQ(replay.people, (std::vector<Replay::Person>{{1, std::nullopt}, {3, 600}}));
    EXPECT_EQ(ReplayFormat::Write(replay), Online);
    // Write takes the version from the content: with no people left, the same replay goes out as
    // version 1 again.
    replay.people.clear();
    EXPECT_EQ(ReplayFormat::Write(replay), Good);
}

// Each damaged file names the line at fault and leaves the replay it was read into untouched.
TEST(ReplayFormat, ADamagedOrForeignFileIsRefusedWithItsLine)
{
    auto replaceIn = [](std::string text, const std::string& from, const std::string& to) {
        // The piece must occur in the text: otherwise find gives npos and replace throws, so a
        // case cannot silently test an undamaged file.
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    auto replace = [&](const std::string& from, const std::string& to) { return replaceIn(Good, from, to); };
    struct Case {
        std::string text;
        int line;
        std::string says;
    };
    const Case cases[] = {
        {replace("territories-replay 1", "territories-replay 0"), 1, "version 0 is not supported"},
        {"\x89PNG\r\n\x1a\n", 1, "not a replay file"},
        {replace("battle pvp", "battle\x01pvp"), 3, "control character"},
        {"hello world\n", 1, "not a replay file"},
        {"", 0, "empty"},
        {replace("seed 00000001deadbeef0badf00d00000000", "seed 00000000000000000000000000000000"), 4, "seed"},
        {replace("seed 00000001deadbeef0badf00d00000000", "seed 00000001deadbeef0badf00d0000000"), 4, "seed"},
        {replace("step 0.0166666675", "step -1"), 5, "step"},
        {replace("order 900 3 2", "order 100 3 2"), 12, "comes before"},
        {replace("order 900 3 2", "order 900 3"), 12, "order STEP SOURCE TARGET"},
        {replace("order 900 3 2", "order 9000 3 2"), 13, "after the battle's end"},
        {replace("00ff00ff00ff00ff", "00ff00ff00ff00fg"), 13, "hash"},
        {replace("end won", "end drawn"), 13, "end won|lost|left"},
        {replace("end won 5400 00ff00ff00ff00ff\n", ""), 0, "cut short"},
        {replace("program 0.9.0\n", ""), 0, "'program' line is missing"},
        {Good + "order 6000 1 2\n", 14, "after the end"},
        {replace("player Miner", "player Mi/../ner"), 6, "player HERO"},
        {replace("order 230 0 3", "person 1\norder 230 0 3"), 10, "not a replay line"},
        {replace("territories-replay 1", "territories-replay 3"), 1, "reads versions 1 to 2"},
        {replaceIn(Online, "person 3 left 600", "person 5"), 11, "person GROUP"},
        {replaceIn(Online, "person 3 left 600", "person 1"), 11, "given twice"},
        {replaceIn(Online, "left 600", "left soon"), 11, "person GROUP left STEP"},
    };
    for (const Case& c : cases) {
        Replay replay;
        // A marker value: most cases fail after the battle line has been read, so a Read that
        // filled the replay as it went would overwrite it.
        replay.level = 77;
        const auto error = ReplayFormat::Read(c.text, replay);
        ASSERT_TRUE(error) << c.text;
        EXPECT_EQ(error->line, c.line) << error->message;
        EXPECT_NE(error->message.find(c.says), std::string::npos) << error->message;
        EXPECT_EQ(replay.level, 77);
    }
}

}
