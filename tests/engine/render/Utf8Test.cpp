#include "engine/render/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8, ANameIsBlankOnlyWhenNothingInItShows)
{
    const struct {
        std::string text;
        bool blank;
    } cases[] = {
        {"", true},
        {" \t\r\n", true},
        {"\u00A0\u00A0", true}, // no-break spaces
        {"\u3000", true}, // ideographic space
        {"\u2003\u200B\u2060\uFEFF", true}, // em space, zero-width space, joiners
        {"\u00A0Kit\u00A0", false},
        {"\u3000\u540D", false}, // a CJK name after an ideographic space
        {"\xFF", false}, // malformed bytes show as a replacement mark
        {"\u00A0\xC2", false}, // cut off in the middle of a character
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8::IsBlank(c.text), c.blank) << c.text;
}

}
