#pragma once
#include "engine/render/Color.h"

#include <string>
#include <string_view>
#include <vector>

// One character of a text with the look the markup gave it.
struct StyledChar {
    char32_t code;
    Color color;
    bool bold;
};

// The text markup of labels: <color=#RRGGBB>...</color> (also #RRGGBBAA and a few names) and
// <b>...</b>, nested. A tag that is not understood stays as plain text.
class RichText {
public:
    static std::vector<StyledChar> Parse(std::string_view utf8, const Color& base, bool bold, bool markup);
    // The text without its tags.
    static std::string Strip(std::string_view utf8);
};
