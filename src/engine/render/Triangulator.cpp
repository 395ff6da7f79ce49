/*
 * Triangulates an outline by cutting off one convex corner at a time until three vertices are
 * left. The work is done on a ring of indices, so the points stay untouched and the result refers
 * to their original order. SignedArea decides whether the ring must be reversed first, since the
 * corner tests assume counter-clockwise order. An outline of n points, three or more, gives n - 2
 * triangles.
 */
#include "engine/render/Triangulator.h"

#include <algorithm>
#include <numeric>

namespace {

// Twice the signed area of the triangle; positive when a, b, c turn counter-clockwise with y up.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Expects a, b, c counter-clockwise. Points on an edge count as inside, so they block an ear.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c)
{
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}

float Triangulator::SignedArea(const std::vector<glm::vec2>& points)
{
    float area = 0.0f;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        area += points[j].x * points[i].y - points[i].x * points[j].y;
    return area * 0.5f;
}

std::vector<int> Triangulator::Triangulate(const std::vector<glm::vec2>& points)
{
    std::vector<int> triangles;
    if (points.size() < 3)
        return triangles;
    std::vector<int> ring(points.size());
    std::iota(ring.begin(), ring.end(), 0);
    // Reversing the indices makes a positive Cross mean a convex corner for either winding.
    if (SignedArea(points) < 0.0f)
        std::reverse(ring.begin(), ring.end());
    std::size_t guard = 0;
    while (ring.size() > 3 && guard < points.size() * points.size()) {
        ++guard;
        bool clipped = false;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const int ia = ring[(i + ring.size() - 1) % ring.size()];
            const int ib = ring[i];
            const int ic = ring[(i + 1) % ring.size()];
            const glm::vec2 a = points[ia], b = points[ib], c = points[ic];
            if (Cross(a, b, c) <= 0.0f)
                continue; // reflex or flat corner
            bool empty = true;
            for (int other : ring)
                if (other != ia && other != ib && other != ic && InTriangle(points[other], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty)
                continue;
            triangles.insert(triangles.end(), {ia, ib, ic});
            ring.erase(ring.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped)
            break; // self-touching outline: fan the rest rather than lose it
    }
    // For a square, the loop cuts (3, 0, 1) and this adds (1, 2, 3).
    for (std::size_t i = 1; i + 1 < ring.size(); ++i)
        triangles.insert(triangles.end(), {ring[0], ring[i], ring[i + 1]});
    return triangles;
}
