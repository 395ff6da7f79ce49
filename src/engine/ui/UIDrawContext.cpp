/*
 * Turns a local rectangle into screen corners, each mapped separately so that rotation survives.
 */
#include "engine/ui/UIDrawContext.h"

Painter::Quad UIDrawContext::ToScreen(const glm::mat3& m, const Rect& local) const
{
    Painter::Quad quad = Painter::RectQuad(local);
    for (glm::vec2& corner : quad)
        corner = glm::vec2(m * glm::vec3(corner, 1.0f)) * scale;
    return quad;
}
