/*
 * Clips a polygon by one line at a time; a convex clip shape is handled as one such cut per edge,
 * each working on what the last one left.
 */
#include "ConvexClip.h"

#include <glm/geometric.hpp>

ConvexClip::Polygon ConvexClip::ByHalfPlane(const Polygon& polygon, glm::vec2 normal, float offset)
{
    Polygon result;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        glm::vec2 a = polygon[i];
        glm::vec2 b = polygon[(i + 1) % polygon.size()];
        float da = glm::dot(a, normal) - offset;
        float db = glm::dot(b, normal) - offset;
        if (da <= 0.0f)
            result.push_back(a);
        // The strict signs keep a corner lying on the line from being added twice. With da = -1
        // and db = 3 the cut falls a quarter of the way from a to b.
        if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f))
            result.push_back(a + (b - a) * (da / (da - db)));
    }
    return result;
}

ConvexClip::Polygon ConvexClip::ToConvex(const Polygon& subject, const Polygon& convex)
{
    Polygon result = subject;
    for (std::size_t i = 0; i < convex.size() && result.size() >= 3; ++i) {
        glm::vec2 a = convex[i];
        glm::vec2 b = convex[(i + 1) % convex.size()];
        // Outward normal of a counter-clockwise edge.
        glm::vec2 normal{b.y - a.y, a.x - b.x};
        result = ByHalfPlane(result, normal, glm::dot(a, normal));
    }
    return result.size() >= 3 ? result : Polygon{};
}
