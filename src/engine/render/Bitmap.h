#pragma once
#include "engine/render/Color.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// An RGBA image in memory: sprite pixels painted on first use, and frames read back for screenshots
// and tests. Row by row from the top; each pixel packed 0xRRGGBBAA.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t fill = 0);

    int width() const { return w; }
    int height() const { return h; }
    bool Empty() const { return w == 0 || h == 0; }

    std::uint32_t& At(int x, int y) { return pixels[std::size_t(y) * w + x]; }
    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * w + x]; }
    Color ColorAt(int x, int y) const { return Color::FromRgba8(At(x, y)); }
    const std::vector<std::uint32_t>& Pixels() const { return pixels; }

    // Blends a colour over one pixel with the given coverage (0..1).
    void Blend(int x, int y, const Color& color, float coverage);

    // Writes a PNG; the error text when it cannot.
    std::string SavePng(const std::filesystem::path& path) const;
    // Reads a PNG (or any picture SDL_image knows); empty when it cannot.
    static Bitmap LoadPng(const std::filesystem::path& path);

private:
    int w = 0;
    int h = 0;
    std::vector<std::uint32_t> pixels;
};
