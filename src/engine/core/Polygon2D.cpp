/*
 * Tests whether a point lies in a polygon by counting the edges crossed by a ray towards larger x.
 */
#include "engine/core/Polygon2D.h"

bool Polygon2D::Contains(const std::vector<glm::vec2>& points, glm::vec2 p)
{
    if (points.size() < 3)
        return false;
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const glm::vec2 a = points[i];
        const glm::vec2 b = points[j];
        // The first test rejects horizontal edges, so the division never sees zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}
