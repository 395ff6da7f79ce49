#pragma once
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <string>

// A picture that renderers and UI images draw, tinted by their colour. Sprites are made once
// (procedurally, see SpriteLibrary) and never change, so back ends keep one texture per sprite id.
class Sprite {
public:
    Sprite(std::string name, Bitmap pixels, float pixelsPerUnit = 100.0f, int border = 0);

    const std::string name;
    const Bitmap pixels;
    const float pixelsPerUnit; // size in world units = pixels / pixelsPerUnit
    // Pixels at each edge that a sliced image keeps unstretched (rounded corners).
    const int border;

    std::uint64_t id() const { return uniqueId; }
    int width() const { return pixels.width(); }
    int height() const { return pixels.height(); }

private:
    std::uint64_t uniqueId;
};
