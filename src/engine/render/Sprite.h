#pragma once
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

// A picture that renderers and UI images draw, tinted by their colour. Sprites are made once
// (procedurally, see SpriteLibrary) and never change, so back ends keep one texture per sprite id.
class Sprite {
public:
    // Paints the picture into a transparent bitmap of the sprite's size.
    using Painting = std::function<void(Bitmap&)>;

    Sprite(std::string name, Bitmap pixels, float pixelsPerUnit = 100.0f, int border = 0);
    // Painted when first drawn, so a run pays only for the pictures it shows: the hero figures,
    // flags and badges of screens never opened, and every picture of a headless battle, are never
    // painted. Thread-safe, as catalogues of sprites are shared by worlds on several threads.
    Sprite(std::string name, int width, int height, Painting painting, float pixelsPerUnit = 100.0f, int border = 0);

    const std::string name;
    const float pixelsPerUnit; // size in world units = pixels / pixelsPerUnit
    // Pixels at each edge that a sliced image keeps unstretched (rounded corners).
    const int border;

    const Bitmap& pixels() const;
    std::uint64_t id() const { return uniqueId; }
    int width() const { return w; }
    int height() const { return h; }

private:
    // Behind a pointer so that sprites stay movable into the containers of their catalogues.
    struct Picture {
        std::once_flag painted;
        Painting painting;
        Bitmap bitmap;
    };

    int w;
    int h;
    std::unique_ptr<Picture> picture;
    std::uint64_t uniqueId;
};
