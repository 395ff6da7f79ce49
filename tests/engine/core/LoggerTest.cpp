/*
 * Checks that control characters and broken UTF-8 reach the log as visible escapes while printable
 * text stays as it is. The first test calls the escaping directly; the second sends lines through
 * both ways of writing and reads them back from the world's log.
 */
#include "engine/core/Logger.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

TEST(LoggerTest, EscapeShowsControlCharactersAndBadBytesAndKeepsPrintableText)
{
    // The explicit length of 4 keeps the zero byte, and the split literals stop the hex escape
    // from swallowing the 2.
    const std::pair<std::string, std::string> cases[] = {
        {"plain text, 42 = ok", "plain text, 42 = ok"},
        {"\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
        {"a\nforged line\r", "a\\x0aforged line\\x0d"},
        {std::string("nul\0", 4) + "\x7f", "nul\\x00\\x7f"},
        {"csi \xc2\x9b"
         "2J",
         "csi \\u009b2J"}, // C1 written as UTF-8
        {"raw \x9b"
         "2J",
         "raw \\x9b2J"}, // C1 as a bare byte, which is no UTF-8
        {"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8f\xb0", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8f\xb0"},
        {"\xc0\xaf \xed\xa0\x80 \xe2\x82", "\\xc0\\xaf \\xed\\xa0\\x80 \\xe2\\x82"}, // overlong, surrogate, cut
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(Logger::Escape(text), escaped);
}

TEST(LoggerTest, EveryLineIsEscapedWhateverWroteIt)
{
    World world(1);
    world.log.SetEcho(false);
    // Drops lines already held, so exactly two remain to count.
    world.log.ClearLines();
    Log::Warning("[Server] Response '\x1b[2J\x07'");
    world.log.Write(Logger::Level::Info, "name \x1b[31mred");
    const std::vector<std::string> lines = world.log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Warning: [Server] Response '\\x1b[2J\\x07'");
    EXPECT_EQ(lines[1], "name \\x1b[31mred");
}

}
