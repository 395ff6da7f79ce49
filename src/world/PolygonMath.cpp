/*
 * Answers geometric questions about polygons given as lists of corners, where the last corner
 * joins the first. The local helpers work on single points, segments and boxes, and the public
 * functions run them over the edges, mostly with j trailing i so that the closing edge is visited
 * first. DeepestPoint builds on the rest: it scores candidates with Clearance, which combines
 * Contains, DistanceToBoundary and the distances to boxes. No state is kept between calls.
 */
#include "world/PolygonMath.h"

#include <algorithm>
#include <cfloat>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace {

// Twice the signed area of triangle o, a, b: positive for a counter-clockwise turn, negative for a
// clockwise one, zero when the three lie on one line.
float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Tests only the box around ab, so it is right only for a p already known to lie on the line
// through a and b. The ends count as on the segment.
bool OnSegment(glm::vec2 a, glm::vec2 b, glm::vec2 p)
{
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

int Sign(float value) { return (value > 0.0f) - (value < 0.0f); }

// The clamp keeps the nearest point between the ends: for a 0,0, b 4,0 and p 7,4, t is 28/16,
// clamped to 1, and the distance to 4,0 is 5. A segment of no length counts as the point a.
float DistanceToSegment(glm::vec2 a, glm::vec2 b, glm::vec2 p)
{
    glm::vec2 ab = b - a;
    float lengthSquared = glm::dot(ab, ab);
    float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

// On each axis at most one difference is positive, and only outside the box; the zero floor drops
// the others. For a box from 0,0 to 2,2 and p 5,6 the gaps are 3 and 4, so the result is 5.
float DistanceToBounds(const PolygonMath::Bounds& box, glm::vec2 p)
{
    return glm::length(glm::max(glm::max(box.Min - p, p - box.Max), glm::vec2(0.0f)));
}

// How far inside its box a point lies: no point of the outline within is farther from the
// outline. Negative outside the box.
float DepthInBounds(const PolygonMath::Bounds& box, glm::vec2 p)
{
    return std::min(std::min(p.x - box.Min.x, box.Max.x - p.x), std::min(p.y - box.Min.y, box.Max.y - p.y));
}

// The strict comparisons leave boxes that merely touch as not apart, so Overlap still tests their
// edges.
bool BoundsApart(const PolygonMath::Bounds& a, const PolygonMath::Bounds& b)
{
    return a.Max.x < b.Min.x || b.Max.x < a.Min.x || a.Max.y < b.Min.y || b.Max.y < a.Min.y;
}

} // namespace

// Adds the cross product of each edge's ends, which gives twice the area; a unit square sums to 2
// and returns 1. An empty polygon returns 0, since the loop does not run.
float PolygonMath::SignedArea(const Polygon& polygon)
{
    float twice = 0.0f;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        twice += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
    return twice * 0.5f;
}

// Counts the edges crossed by a ray going right from the point; an odd number means inside.
bool PolygonMath::Contains(const Polygon& polygon, glm::vec2 point)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        glm::vec2 a = polygon[i];
        glm::vec2 b = polygon[j];
        // Comparing with > on both ends counts a corner shared by two edges correctly and skips
        // horizontal edges, so the division never meets b.y equal to a.y.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

float PolygonMath::DistanceToBoundary(const Polygon& polygon, glm::vec2 point)
{
    float nearest = FLT_MAX;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        nearest = std::min(nearest, DistanceToSegment(polygon[j], polygon[i], point));
    return nearest;
}

// Each sign tells on which side of one segment an end of the other lies. Opposite signs in both
// pairs mean a proper crossing.
bool PolygonMath::SegmentsIntersect(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d)
{
    int d1 = Sign(Cross(c, d, a));
    int d2 = Sign(Cross(c, d, b));
    int d3 = Sign(Cross(a, b, c));
    int d4 = Sign(Cross(a, b, d));
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    // A zero sign puts an end on the other segment's line, so the box test decides whether they
    // touch. This also covers overlapping segments on one line.
    return (d1 == 0 && OnSegment(c, d, a)) || (d2 == 0 && OnSegment(c, d, b)) || (d3 == 0 && OnSegment(a, b, c)) ||
           (d4 == 0 && OnSegment(a, b, d));
}

// Both outlines need at least one corner. The box test first spares the comparison of every edge
// pair for outlines far apart.
bool PolygonMath::Overlap(const Polygon& first, const Polygon& second)
{
    if (BoundsApart(BoundsOf(first), BoundsOf(second)))
        return false;
    for (std::size_t i = 0, j = first.size() - 1; i < first.size(); j = i++)
        for (std::size_t k = 0, l = second.size() - 1; k < second.size(); l = k++)
            if (SegmentsIntersect(first[j], first[i], second[l], second[k]))
                return true;
    // No edges meet: either one lies wholly inside the other or they are apart.
    return Contains(first, second.front()) || Contains(second, first.front());
}

bool PolygonMath::IsSimple(const Polygon& polygon)
{
    std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = i + 1; k < n; ++k) {
            // Edge i runs from corner i to the next, so the first and the last edge are neighbours
            // too.
            bool neighbours = k == i + 1 || (i == 0 && k == n - 1);
            if (neighbours) {
                // Neighbours share a corner; they only fail by folding back over each other.
                glm::vec2 shared = k == i + 1 ? polygon[k] : polygon[i];
                glm::vec2 before = k == i + 1 ? polygon[i] : polygon[k];
                glm::vec2 after = k == i + 1 ? polygon[(k + 1) % n] : polygon[(i + 1) % n];
                // Folded back means on one line and on the same side of the corner: from 0,0 to
                // 4,0 and back to 1,0 the dot product is 12. A straight continuation gives a
                // negative value and passes.
                if (Cross(shared, before, after) == 0.0f && glm::dot(before - shared, after - shared) > 0.0f)
                    return false;
                continue;
            }
            if (SegmentsIntersect(polygon[i], polygon[(i + 1) % n], polygon[k], polygon[(k + 1) % n]))
                return false;
        }
    return true;
}

// Starts from the first corner, so the polygon must not be empty.
PolygonMath::Bounds PolygonMath::BoundsOf(const Polygon& polygon)
{
    Bounds bounds{polygon.front(), polygon.front()};
    for (glm::vec2 p : polygon) {
        bounds.Min = glm::min(bounds.Min, p);
        bounds.Max = glm::max(bounds.Max, p);
    }
    return bounds;
}

float PolygonMath::Clearance(const Polygon& polygon, glm::vec2 point, const std::vector<Bounds>& keepClear)
{
    // Here -1 is a marker for outside, not a distance.
    if (!Contains(polygon, point))
        return -1.0f;
    float clearance = DistanceToBoundary(polygon, point);
    for (const Bounds& box : keepClear)
        clearance = std::min(clearance, DistanceToBounds(box, point));
    return clearance;
}

glm::vec2 PolygonMath::DeepestPoint(const Polygon& polygon, float step, const std::vector<Bounds>& keepClear)
{
    const Bounds bounds = BoundsOf(polygon);
    // The middle of the box may lie outside a concave shape; it then scores -1, and any inside
    // point replaces it.
    glm::vec2 best = (bounds.Min + bounds.Max) * 0.5f;
    float bestClearance = Clearance(polygon, best, keepClear);
    // Every battle places its labels this way, so the search skips the points that cannot beat
    // the best so far: the depth in the box bounds the clearance (with a margin for rounding),
    // and the edges stop counting once one comes as close as the best. What it finds is what the
    // full search finds.
    auto consider = [&](glm::vec2 p) {
        float bound = DepthInBounds(bounds, p);
        for (const Bounds& box : keepClear)
            bound = std::min(bound, DistanceToBounds(box, p));
        if (bound + 1e-4f * (1.0f + std::abs(bound)) <= bestClearance)
            return;
        // This distance has no sign, so a point outside the shape can still pass; the Clearance
        // call below settles whether it is inside.
        float nearest = FLT_MAX;
        for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size() && nearest > bestClearance; j = i++)
            nearest = std::min(nearest, DistanceToSegment(polygon[j], polygon[i], p));
        if (nearest <= bestClearance)
            return;
        if (const float c = Clearance(polygon, p, keepClear); c > bestClearance) {
            bestClearance = c;
            best = p;
        }
    };
    // The limits are copies, so the window stays put while consider moves best. The step must be
    // above zero, or the loops would not advance.
    auto search = [&](glm::vec2 from, glm::vec2 to, float gridStep) {
        for (float y = from.y; y <= to.y; y += gridStep)
            for (float x = from.x; x <= to.x; x += gridStep)
                consider({x, y});
    };
    // With a step of 1 the grids are the whole box at 1, then 1 either side of the best at 0.2,
    // then 0.2 either side at 0.04.
    search(bounds.Min, bounds.Max, step);
    search(best - step, best + step, step / 5.0f);
    search(best - step / 5.0f, best + step / 5.0f, step / 25.0f);
    return best;
}
