#include "engine/render/Sprite.h"

#include <atomic>

namespace {
std::atomic<std::uint64_t> lastSpriteId{0};
}

Sprite::Sprite(std::string name, Bitmap pixels, float pixelsPerUnit, int border)
    : name(std::move(name)), pixels(std::move(pixels)), pixelsPerUnit(pixelsPerUnit), border(border),
      uniqueId(++lastSpriteId)
{
}
