/*
 * Reduces every shape to a bounding box and an inside test, which Fill samples to get the coverage
 * of each pixel. Star goes there by way of Polygon, the others directly. Fill is the one place
 * that writes to the bitmap, and it blends, so shapes painted later lie over earlier ones. Painted
 * wraps a painting callback in a Sprite and gives it a painter for the bitmap it is called with.
 */
#include "engine/render/SpritePainter.h"

#include "engine/core/Polygon2D.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

// The box is rounded outwards to take in partly covered pixels and then clipped to the bitmap, so
// a shape may reach past the edges. The inside test must cope with points slightly outside min and
// max.
void SpritePainter::Fill(glm::vec2 min, glm::vec2 max, const Color& color, const Inside& inside)
{
    constexpr int Samples = 4;
    const int x0 = std::max(0, int(std::floor(min.x)));
    const int y0 = std::max(0, int(std::floor(min.y)));
    const int x1 = std::min(target.width(), int(std::ceil(max.x)));
    const int y1 = std::min(target.height(), int(std::ceil(max.y)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            int hits = 0;
            // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel on both axes. With 8 of the 16
            // inside, the colour is blended at half strength.
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx)
                    if (inside({x + (sx + 0.5f) / Samples, y + (sy + 0.5f) / Samples}))
                        ++hits;
            if (hits)
                target.Blend(x, y, color, float(hits) / (Samples * Samples));
        }
}

void SpritePainter::Circle(glm::vec2 center, float radius, const Color& color)
{
    // Squared distances are compared, which spares a square root for each sample.
    Fill(center - radius, center + radius, color,
         [=](glm::vec2 p) { return glm::dot(p - center, p - center) <= radius * radius; });
}

void SpritePainter::Ring(glm::vec2 center, float outer, float inner, const Color& color)
{
    Fill(center - outer, center + outer, color, [=](glm::vec2 p) {
        const float d = glm::dot(p - center, p - center);
        // Both rims belong to the ring. An inner radius of 0 gives a full disc.
        return d <= outer * outer && d >= inner * inner;
    });
}

void SpritePainter::RoundedRect(glm::vec2 min, glm::vec2 max, float radius, const Color& color)
{
    Fill(min, max, color, [=](glm::vec2 p) {
        // The nearest point of the rectangle shrunk by radius: beside a straight edge it differs
        // from p on one axis, in a corner on both, which makes the arc. With a 96 pixel box and
        // radius 32, (10, 10) is 968 from (32, 32) squared, within 1024, while (5, 5) is 1458 and
        // outside. The radius must not exceed half the shorter side, or the clamp's bounds cross.
        const glm::vec2 nearest = glm::clamp(p, min + radius, max - radius);
        return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y &&
               glm::dot(p - nearest, p - nearest) <= radius * radius;
    });
}

void SpritePainter::Polygon(const std::vector<glm::vec2>& points, const Color& color)
{
    // Also guards the front() calls below against an empty list.
    if (points.size() < 3)
        return;
    glm::vec2 min = points.front();
    glm::vec2 max = points.front();
    for (glm::vec2 p : points) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    // Capturing points by reference is enough, as Fill is done with the test when it returns.
    Fill(min, max, color, [&](glm::vec2 p) { return Polygon2D::Contains(points, p); });
}

void SpritePainter::Line(glm::vec2 from, glm::vec2 to, float width, const Color& color)
{
    const float r = width * 0.5f;
    const glm::vec2 d = to - from;
    // Keeps the division below defined when both ends coincide; the stroke is then a dot as wide
    // as width.
    const float length2 = std::max(glm::dot(d, d), 1e-6f);
    Fill(glm::min(from, to) - r, glm::max(from, to) + r, color, [=](glm::vec2 p) {
        // How far along the stroke the nearest point lies. The clamp to its ends is what rounds
        // them.
        const float t = std::clamp(glm::dot(p - from, d) / length2, 0.0f, 1.0f);
        const glm::vec2 q = from + d * t - p;
        return glm::dot(q, q) <= r * r;
    });
}

void SpritePainter::Star(glm::vec2 center, float outer, float inner, const Color& color)
{
    constexpr float Pi = 3.14159265f;
    std::vector<glm::vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        // Starts at -90 degrees, which is up with y down, and goes on in steps of 36 degrees, with
        // outer points at even i and inner ones between them.
        const float a = -Pi / 2 + i * Pi / 5;
        points.push_back(center + glm::vec2(std::cos(a), std::sin(a)) * r);
    }
    Polygon(points, color);
}

Sprite SpritePainter::Painted(std::string name, int width, int height, float pixelsPerUnit, int border,
                              std::function<void(SpritePainter&)> paint)
{
    // The callback owns paint, since it runs after this function has returned. The painter refers
    // to the bitmap and lives for that one call.
    return Sprite(
        std::move(name), width, height,
        [paint = std::move(paint)](Bitmap& bitmap) {
            SpritePainter painter(bitmap);
            paint(painter);
        },
        pixelsPerUnit, border);
}
