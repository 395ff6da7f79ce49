#include "engine/render/PolygonRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Triangulator.h"

#include <glm/glm.hpp>

void PolygonRenderer::Draw(Painter& painter, const Camera& camera) const
{
    if (points.size() < 3)
        return;
    if (points != triangulatedPoints) {
        triangulatedPoints = points;
        triangles = Triangulator::Triangulate(points);
    }
    const glm::mat4 m = transform().LocalToWorldMatrix();
    std::vector<glm::vec2> screen;
    screen.reserve(points.size());
    for (glm::vec2 p : points)
        screen.push_back(glm::vec2(camera.WorldToScreenPoint(glm::vec3(m * glm::vec4(p, 0.0f, 1.0f)))));
    std::vector<glm::vec2> fill;
    fill.reserve(triangles.size());
    for (int index : triangles)
        fill.push_back(screen[index]);
    painter.FillTriangles(fill, color);
    if (outlineWidth > 0.0f && outlineColor.a > 0.0f) {
        const float scale = glm::length(glm::vec2(m[0])) * camera.PixelsPerUnit();
        painter.StrokePolyline(screen, outlineWidth * scale, outlineColor * Color(1, 1, 1, color.a), true);
    }
}
