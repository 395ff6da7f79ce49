/*
 * Checks the two text filters between the player and the relay by tables of input and expected
 * output. RoomCodeEntry::Read refuses a bad code with a reason, while RelayName::Of refuses
 * nothing: it repairs the name or falls back to a stock one.
 */
#include "friends/RoomCodeEntry.h"
#include "friends/RelayName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RoomCodeEntryTest, ReadsSixLettersOfEitherCaseAndSaysWhatIsWrongWithAnythingElse)
{
    // Blanks around the code are trimmed, but one inside counts as a wrong character: "ABC DE" is
    // refused for its space, not its length. '@' sits just before 'A' in ASCII and so tests the
    // edge of the range.
    const struct {
        const char* typed;
        const char* code; // null: refused
        const char* says;
    } cases[] = {
        {"QWERTY", "QWERTY", ""},
        {"qwErty", "QWERTY", ""},
        {"  zxcvbn\t", "ZXCVBN", ""},
        {"", nullptr, "Type the six letters"},
        {"   ", nullptr, "Type the six letters"},
        {"ABCDE", nullptr, "six letters, not 5"},
        {"ABCDEFG", nullptr, "six letters, not 7"},
        {"ABC DE", nullptr, "letters only"},
        {"ABCDE1", nullptr, "letters only"},
        {"ABCDÉ", nullptr, "letters only"},
        {"ABC@EF", nullptr, "letters only"},
    };
    for (const auto& [typed, code, says] : cases) {
        std::string error;
        const auto read = RoomCodeEntry::Read(typed, error);
        if (code) {
            EXPECT_EQ(read, std::optional<std::string>(code)) << typed;
        } else {
            EXPECT_FALSE(read) << typed;
            EXPECT_NE(error.find(says), std::string::npos) << typed << ": " << error;
        }
    }
}

// The relay refuses a name that is not 1 to 16 printable ASCII characters, which would keep the
// player out of every room.
TEST(RelayNameTest, KeepsWhatTheRelayCanShowCutToItsLength)
{
    // Tabs and line breaks vanish without leaving a space, runs of spaces shrink to one, and the
    // cut at 16 comes after that. "no_name_player" would fit as it is, yet it is treated as no
    // name at all.
    const struct {
        const char* userName;
        const char* name;
    } cases[] = {
        {"Ana", "Ana"},
        {"no_name_player", RelayName::Fallback},
        {"Jürgen", "Jrgen"},
        {"a\tb\nc", "abc"},
        {"  two   spaces  ", "two spaces"},
        {"a name far too long for a room", "a name far too l"},
        {"sixteen letters!  x", "sixteen letters!"},
        {"", RelayName::Fallback},
        {"日本語", RelayName::Fallback},
        {"   ", RelayName::Fallback},
    };
    for (const auto& [userName, name] : cases)
        EXPECT_EQ(RelayName::Of(userName), name) << userName;
}

}
