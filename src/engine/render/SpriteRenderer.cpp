#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

#include <glm/glm.hpp>

glm::vec2 SpriteRenderer::DrawSize() const
{
    if (size.x > 0.0f || size.y > 0.0f || !sprite)
        return size;
    return glm::vec2(sprite->width(), sprite->height()) / sprite->pixelsPerUnit;
}

void SpriteRenderer::Draw(Painter& painter, const Camera& camera) const
{
    if (!sprite)
        return;
    const glm::vec2 s = DrawSize();
    const glm::vec2 min = -pivot * s;
    const glm::vec2 max = (glm::vec2(1.0f) - pivot) * s;
    const glm::mat4 m = transform().LocalToWorldMatrix();
    auto toScreen = [&](float x, float y) {
        return glm::vec2(camera.WorldToScreenPoint(glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f))));
    };
    const Painter::Quad quad{toScreen(min.x, max.y), toScreen(max.x, max.y), toScreen(max.x, min.y),
                             toScreen(min.x, min.y)};
    const Rect uv{flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f, flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    painter.DrawQuad(*sprite, quad, uv, color);
}
