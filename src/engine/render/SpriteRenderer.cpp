/*
 * Places a sprite's rectangle in the world and passes its four screen corners to the painter.
 * DrawSize settles the size for both drawing and hashing, so the two agree.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LookHash.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

#include <glm/glm.hpp>

glm::vec2 SpriteRenderer::DrawSize() const
{
    // The sprite's own size steps in when neither side is positive: 128 x 96 pixels at 128 per
    // unit give 1 x 0.75.
    if (size.x > 0.0f || size.y > 0.0f || !sprite)
        return size;
    return glm::vec2(sprite->width(), sprite->height()) / sprite->pixelsPerUnit;
}

// A new field that alters the rectangle in Draw has to be added here too, or the hash will miss
// its changes.
void SpriteRenderer::AddShape(LookHash& hash) const
{
    hash.Add(sprite ? sprite->id() : 0);
    hash.Add(DrawSize());
    hash.Add(pivot);
    hash.Add(flipX);
    hash.Add(flipY);
}

void SpriteRenderer::Draw(Painter& painter, const Camera& camera) const
{
    if (!sprite)
        return;
    const glm::vec2 s = DrawSize();
    // The pivot becomes the local origin: size 2 x 2 with pivot (0.5, 0.5) spans -1 to 1.
    const glm::vec2 min = -pivot * s;
    const glm::vec2 max = (glm::vec2(1.0f) - pivot) * s;
    const glm::mat4 m = transform().LocalToWorldMatrix();
    auto toScreen = [&](float x, float y) {
        return glm::vec2(camera.WorldToScreenPoint(glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f))));
    };
    // A flipped sprite is the same picture on its rectangle's corners taken the other way round.
    const float left = flipX ? max.x : min.x;
    const float right = flipX ? min.x : max.x;
    // World y grows upwards, so the unflipped top is max.y.
    const float top = flipY ? min.y : max.y;
    const float bottom = flipY ? max.y : min.y;
    // Clockwise from the top left, the order in which SpriteStamps::Draw reads its corners.
    painter.DrawSprite(
        *sprite, {toScreen(left, top), toScreen(right, top), toScreen(right, bottom), toScreen(left, bottom)}, color);
}
