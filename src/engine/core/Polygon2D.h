#pragma once
#include <glm/vec2.hpp>
#include <vector>

// Plane polygon tests shared by colliders and the sprite painter.
class Polygon2D {
public:
    // Even-odd rule: either winding, holes by self-overlap; false for fewer than three points.
    static bool Contains(const std::vector<glm::vec2>& points, glm::vec2 p);
};
