/*
 * Converts colours between text, packed 32-bit pixels and float channels. Parse tries the names
 * first and then hex digits; packing clamps and rounds each channel, so values outside 0..1 are
 * lost on the way through ToRgba8.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

namespace {

// The value of one hex digit in either case, or -1, which Parse takes as a failure.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::uint8_t ToByte(float channel)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}

std::optional<Color> Color::Parse(std::string_view text)
{
    static const std::array<std::pair<std::string_view, Color>, 12> names{{
        {"white", White()},
        {"black", Black()},
        {"red", Rgb(255, 0, 0)},
        {"green", Rgb(0, 128, 0)},
        {"blue", Rgb(0, 0, 255)},
        {"yellow", Rgb(255, 255, 0)},
        {"orange", Rgb(255, 165, 0)},
        {"cyan", Rgb(0, 255, 255)},
        {"magenta", Rgb(255, 0, 255)},
        {"grey", Rgb(128, 128, 128)},
        {"gray", Rgb(128, 128, 128)},
        {"purple", Rgb(128, 0, 128)},
    }};
    // Names match exactly, so "Red" falls through to the hex check and fails on its length.
    for (const auto& [name, color] : names)
        if (text == name)
            return color;
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8)
        return std::nullopt;
    // Alpha starts at 255 and stays there when only six digits are given.
    std::array<int, 4> bytes{0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "#FF8000" gives 255, 128, 0 and the default alpha 255.
        bytes[i / 2] = high * 16 + low;
    }
    return Rgb(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color Color::Lerp(const Color& from, const Color& to, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

std::uint32_t Color::ToRgba8() const
{
    // Red lands in the top byte, so opaque red packs to 0xFF0000FF.
    return (std::uint32_t(ToByte(r)) << 24) | (std::uint32_t(ToByte(g)) << 16) | (std::uint32_t(ToByte(b)) << 8) |
           std::uint32_t(ToByte(a));
}

Color Color::FromRgba8(std::uint32_t rgba)
{
    return Rgb(int(rgba >> 24), int((rgba >> 16) & 0xFF), int((rgba >> 8) & 0xFF), int(rgba & 0xFF));
}
