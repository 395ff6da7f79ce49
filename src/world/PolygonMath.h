#pragma once
#include <glm/vec2.hpp>

#include <vector>

// Plane geometry on territory outlines (simple polygons, either winding).
class PolygonMath {
public:
    using Polygon = std::vector<glm::vec2>;

    struct Bounds {
        glm::vec2 Min{0.0f};
        glm::vec2 Max{0.0f};
    };

    // Positive for counter-clockwise outlines.
    static float SignedArea(const Polygon& polygon);
    static bool Contains(const Polygon& polygon, glm::vec2 point);
    // Distance from a point to the nearest edge.
    static float DistanceToBoundary(const Polygon& polygon, glm::vec2 point);
    // Closed segments ab and cd share at least one point.
    static bool SegmentsIntersect(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d);
    // The two outlines share any point, edges or insides.
    static bool Overlap(const Polygon& first, const Polygon& second);
    // No two edges meet except neighbours at their shared corner.
    static bool IsSimple(const Polygon& polygon);
    static Bounds BoundsOf(const Polygon& polygon);
    // How far a point lies from the outline and from the boxes to keep clear; negative outside the
    // outline, 0 inside a box.
    static float Clearance(const Polygon& polygon, glm::vec2 point, const std::vector<Bounds>& keepClear = {});
    // The point of the shape with the most clearance: a grid of the given step, then two finer
    // ones around the best.
    static glm::vec2 DeepestPoint(const Polygon& polygon, float step, const std::vector<Bounds>& keepClear = {});
};
