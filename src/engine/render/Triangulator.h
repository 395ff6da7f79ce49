#pragma once
#include <glm/vec2.hpp>
#include <vector>

// Cuts a simple polygon (convex or not, either winding) into triangles by ear clipping.
class Triangulator {
public:
    // Indices into points, three per triangle; empty for fewer than three points.
    static std::vector<int> Triangulate(const std::vector<glm::vec2>& points);
    static float SignedArea(const std::vector<glm::vec2>& points); // positive when counter-clockwise (y up)
};
