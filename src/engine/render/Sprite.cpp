/*
 * Holds a sprite's picture, either handed over finished or painted on the first call of pixels(),
 * and gives each constructed sprite its own id, counting from 1.
 */
#include "engine/render/Sprite.h"

#include <atomic>

namespace {
std::atomic<std::uint64_t> lastSpriteId{0};
}

Sprite::Sprite(std::string name, Bitmap pixels, float pixelsPerUnit, int border)
    : Sprite(std::move(name), pixels.width(), pixels.height(), nullptr, pixelsPerUnit, border)
{
    picture->bitmap = std::move(pixels);
}

Sprite::Sprite(std::string name, int width, int height, Painting painting, float pixelsPerUnit, int border)
    : name(std::move(name)),
      pixelsPerUnit(pixelsPerUnit),
      border(border),
      w(width),
      h(height),
      picture(std::make_unique<Picture>()),
      uniqueId(++lastSpriteId)
{
    picture->painting = std::move(painting);
}

const Bitmap& Sprite::pixels() const
{
    // Other threads wait here until the painting is done. A sprite built from a finished bitmap
    // has no painting and keeps what it was given.
    std::call_once(picture->painted, [this] {
        if (!picture->painting)
            return;
        picture->bitmap = Bitmap(w, h);
        picture->painting(picture->bitmap);
        picture->painting = nullptr;
    });
    return picture->bitmap;
}
