#pragma once
#include <glm/vec2.hpp>

#include <vector>

// Cutting outlines with straight lines (Sutherland-Hodgman).
class ConvexClip {
public:
    using Polygon = std::vector<glm::vec2>;

    // The part of the polygon where dot(p, normal) <= offset.
    static Polygon ByHalfPlane(const Polygon& polygon, glm::vec2 normal, float offset);
    // The part of any simple polygon inside a convex counter-clockwise one. Where the result falls
    // apart into pieces it comes back joined by zero-width seams, which IsSimple rejects.
    static Polygon ToConvex(const Polygon& subject, const Polygon& convex);
};
