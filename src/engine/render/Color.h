#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) { }

    // From 0..255 channels.
    static constexpr Color Rgb(int r, int g, int b, int a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#RRGGBB", "#RRGGBBAA", "RRGGBB" or one of a few names ("red", "white", ...).
    static std::optional<Color> Parse(std::string_view text);
    static Color Lerp(const Color& from, const Color& to, float t); // t clamped to [0, 1]

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Packed as 0xRRGGBBAA after clamping.
    std::uint32_t ToRgba8() const;
    static Color FromRgba8(std::uint32_t rgba);

    bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Channel by channel, as tints combine.
constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
