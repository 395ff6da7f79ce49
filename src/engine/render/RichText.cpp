/*
 * Splits UTF-8 text into characters that each carry a colour and a bold flag, following nested
 * colour and bold tags. Two stacks hold the open styles, and plain stretches are decoded with the
 * styles on top whenever a recognised tag ends them. Strip runs the same parser and keeps only the
 * characters.
 */
#include "engine/render/RichText.h"

#include "engine/render/Utf8.h"

namespace {

// Reads a tag starting at text[at] == '<'; returns its length, or 0 when it is not one of ours.
std::size_t ReadTag(std::string_view text, std::size_t at, std::vector<Color>& colors, std::vector<bool>& bolds)
{
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos)
        return 0;
    const std::string_view tag = text.substr(at + 1, close - at - 1);
    const std::size_t length = close - at + 1;
    if (tag.starts_with("color=")) {
        std::string_view value = tag.substr(6);
        // Quotes around the value are optional but have to match.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        const auto color = Color::Parse(value);
        if (!color)
            return 0;
        colors.push_back(*color);
        return length;
    }
    // The bottom entry is the base style, so a surplus closing tag pops nothing and stays in the
    // text.
    if (tag == "/color" && colors.size() > 1) {
        colors.pop_back();
        return length;
    }
    if (tag == "b") {
        bolds.push_back(true);
        return length;
    }
    if (tag == "/b" && bolds.size() > 1) {
        bolds.pop_back();
        return length;
    }
    return 0;
}

}

std::vector<StyledChar> RichText::Parse(std::string_view utf8, const Color& base, bool bold, bool markup)
{
    std::vector<Color> colors{base};
    std::vector<bool> bolds{bold};
    std::vector<StyledChar> out;
    std::size_t plainStart = 0;
    auto flush = [&](std::size_t end) {
        for (char32_t c : Utf8::Decode(utf8.substr(plainStart, end - plainStart)))
            out.push_back({c, colors.back(), bolds.back()});
    };
    for (std::size_t i = 0; markup && i < utf8.size(); ++i) {
        if (utf8[i] != '<')
            continue;
        // The tag is read into copies because the text before it must still be flushed in the old
        // style.
        std::vector<Color> nextColors = colors;
        std::vector<bool> nextBolds = bolds;
        const std::size_t length = ReadTag(utf8, i, nextColors, nextBolds);
        // An unknown tag is left in the plain stretch and appears as written.
        if (length == 0)
            continue;
        flush(i);
        colors = std::move(nextColors);
        bolds = std::move(nextBolds);
        // The loop adds the last step: a "<b>" at 4 has length 3, so i becomes 6, plain text
        // starts at 7 and the scan goes on there.
        i += length - 1;
        plainStart = i + 1;
    }
    flush(utf8.size());
    return out;
}

std::string RichText::Strip(std::string_view utf8)
{
    std::string out;
    for (const StyledChar& c : Parse(utf8, Color::White(), false, true))
        Utf8::Append(out, c.code);
    return out;
}
