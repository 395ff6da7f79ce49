/*
 * Draws a polygon in three passes, each over the last: fill, pattern, outline. The local points
 * are triangulated into indices, which then pick from the points projected to the screen, so
 * movement of the object or camera needs no new triangulation. Draw is const but rewrites the
 * mutable caches, so one renderer must not be drawn from two threads at once.
 */
#include "engine/render/PolygonRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LookHash.h"
#include "engine/render/Painter.h"
#include "engine/render/PatternFill.h"
#include "engine/render/Screen.h"
#include "engine/render/Triangulator.h"

#include <cmath>
#include <glm/glm.hpp>

void PolygonRenderer::AddShape(LookHash& hash) const
{
    hash.AddAll(std::span<const glm::vec2>(points));
    hash.Add(outlineColor);
    hash.Add(outlineWidth);
    // Without a pattern its colour and period do not show, so changing them leaves the hash alone.
    if (pattern != FillPattern::None) {
        hash.Add(pattern);
        hash.Add(patternColor);
        hash.Add(patternPeriod);
    }
}

void PolygonRenderer::Draw(Painter& painter, const Camera& camera) const
{
    if (points.size() < 3)
        return;
    if (points != triangulatedPoints) {
        triangulatedPoints = points;
        triangles = Triangulator::Triangulate(points);
    }
    const glm::mat4 m = transform().LocalToWorldMatrix();
    // Pixels per local unit, taken from the length of the transformed x axis; an object scaled
    // unevenly gets its outline width from x alone.
    const float scale = glm::length(glm::vec2(m[0])) * camera.PixelsPerUnit();
    std::vector<glm::vec2> screen;
    screen.reserve(points.size());
    glm::vec2 low{INFINITY};
    glm::vec2 high{-INFINITY};
    for (glm::vec2 p : points) {
        screen.push_back(glm::vec2(camera.WorldToScreenPoint(glm::vec3(m * glm::vec4(p, 0.0f, 1.0f)))));
        low = glm::min(low, screen.back());
        high = glm::max(high, screen.back());
    }
    // The territories of the other levels lie off screen, and SDL sets up every triangle it is
    // given, seen or not.
    const float margin = outlineWidth * scale;
    if (Rect::FromMinMax(low - margin, high + margin).Intersect(Rect{0, 0, Screen::size().x, Screen::size().y}).Empty())
        return;
    std::vector<glm::vec2> fill;
    fill.reserve(triangles.size());
    for (int index : triangles)
        fill.push_back(screen[index]);
    painter.FillTriangles(fill, color);
    if (pattern != FillPattern::None) {
        // Laid from the world's origin, so that neighbours' patterns line up.
        const glm::vec2 origin = glm::vec2(camera.WorldToScreenPoint(glm::vec3(0.0f)));
        // Cut appends, so last frame's triangles have to go first; the vector keeps its memory.
        patternPoints.clear();
        // The default period of 1/48 gives 20 pixels on a view 960 high.
        PatternFill::Cut(pattern, patternPeriod * Screen::size().y, origin, fill, patternPoints);
        painter.FillTriangles(patternPoints, patternColor * Color(1, 1, 1, color.a));
    }
    if (outlineWidth > 0.0f && outlineColor.a > 0.0f)
        painter.StrokePolyline(screen, outlineWidth * scale, outlineColor * Color(1, 1, 1, color.a), true);
}
