/*
 * Turns coast polygons into separate pieces of land, each with room for a tower, and records which
 * pieces lie side by side. Points are first sampled on the land; each then gets a cell, which is
 * clipped to the coast around the point, tidied and tested for room. When a cell fails, its point
 * is dropped and the cells of the remaining points are cut afresh, until a pass loses none. Points
 * and territories then match by index, which the closing neighbour search relies on. Random
 * numbers are drawn only while sampling.
 */
#include "Territories.h"

#include "ConvexClip.h"
#include "engine/core/Random.h"
#include "world/PolygonMath.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using Polygon = std::vector<glm::vec2>;

// Where the battle puts an area's tower, from the area's position, and room kept below right of
// it (the count label finds its own place in the shape, but the maps were tuned with this room).
constexpr glm::vec2 TowerOffset{-0.43f, 0.43f};
constexpr glm::vec2 LabelOffset{0.65f, -0.65f};
constexpr float AnchorClearance = 0.1f;

float Round(float value) { return std::round(value * 100.0f) / 100.0f; }

glm::vec2 Round(glm::vec2 p) { return {Round(p.x), Round(p.y)}; }

float Clearance(const Polygon& shape, glm::vec2 p) { return PolygonMath::Clearance(shape, p); }

glm::vec2 DeepestPoint(const Polygon& shape, float step) { return Round(PolygonMath::DeepestPoint(shape, step)); }

// Bridson's Poisson-disc sampling, grown on each continent from its deepest point.
std::vector<glm::vec2> LandSites(const std::vector<Polygon>& coasts, Random& random)
{
    constexpr int Attempts = 30;
    // The first coast that contains the point decides, with the margin measured to that coast
    // alone; CoastAround later picks a site's coast in the same order.
    auto onLand = [&](glm::vec2 p) {
        for (const Polygon& coast : coasts)
            if (PolygonMath::Contains(coast, p))
                return PolygonMath::DistanceToBoundary(coast, p) >= Territories::CoastMargin;
        return false;
    };
    std::vector<glm::vec2> sites;
    // Compares with the sites of every continent so far, so the spacing also holds across a narrow
    // strait.
    auto farFromSites = [&](glm::vec2 p) {
        for (glm::vec2 s : sites)
            if (glm::distance(s, p) < Territories::Spacing)
                return false;
        return true;
    };
    std::vector<std::size_t> active;
    for (const Polygon& coast : coasts) {
        glm::vec2 start = DeepestPoint(coast, 1.0f);
        // A continent whose deepest point has less than CoastMargin around it gets no sites at
        // all.
        if (!onLand(start) || !farFromSites(start))
            continue;
        sites.push_back(start);
        active.push_back(sites.size() - 1);
        while (!active.empty()) {
            // Active holds indexes into sites, and an entry stays until 30 tries in a row around
            // it fail. The pick is a valid index only if the integer Range leaves out its upper
            // bound.
            std::size_t pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(active.size())));
            glm::vec2 from = sites[active[pick]];
            bool placed = false;
            for (int attempt = 0; attempt < Attempts && !placed; ++attempt) {
                float angle = random.Range(0.0f, glm::two_pi<float>());
                // Candidates land 1.8 to 3.6 from their parent; farFromSites would refuse anything
                // nearer.
                float distance = Territories::Spacing * random.Range(1.0f, 2.0f);
                glm::vec2 p = from + distance * glm::vec2{std::cos(angle), std::sin(angle)};
                if (farFromSites(p) && onLand(p)) {
                    sites.push_back(p);
                    active.push_back(sites.size() - 1);
                    placed = true;
                }
            }
            if (!placed)
                active.erase(active.begin() + static_cast<std::ptrdiff_t>(pick));
        }
    }
    return sites;
}

// The cell of site i, each border pulled back by half the gap.
Polygon VoronoiCell(const std::vector<glm::vec2>& sites, std::size_t i)
{
    glm::vec2 site = sites[i];
    // The starting square reaches 5.4 each way, so a site with no others near it still has a
    // closed cell to clip.
    float reach = Territories::Spacing * 3.0f;
    Polygon cell{site + glm::vec2{-reach, -reach}, site + glm::vec2{reach, -reach}, site + glm::vec2{reach, reach},
                 site + glm::vec2{-reach, reach}};
    for (std::size_t j = 0; j < sites.size(); ++j) {
        glm::vec2 toOther = sites[j] - site;
        float distance = glm::length(toOther);
        // Skipping the site itself also keeps its zero distance out of the division below.
        if (j == i || distance > reach * 2.0f)
            continue;
        glm::vec2 normal = toOther / distance;
        // With sites at x = 0 and x = 2 the midline is x = 1: this cell ends at 0.94 and the
        // other, cut with the opposite normal, begins at 1.06, which leaves the full gap of 0.12.
        float offset = glm::dot((site + sites[j]) * 0.5f, normal) - Territories::Gap * 0.5f;
        cell = ConvexClip::ByHalfPlane(cell, normal, offset);
    }
    return cell;
}

// Drops repeated points and corners too flat to matter.
Polygon Tidy(const Polygon& polygon)
{
    Polygon result;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        glm::vec2 before = polygon[(i + polygon.size() - 1) % polygon.size()];
        glm::vec2 p = polygon[i];
        glm::vec2 after = polygon[(i + 1) % polygon.size()];
        glm::vec2 in = p - before;
        glm::vec2 out = after - p;
        float lengths = glm::length(in) * glm::length(out);
        // The cross product over the lengths is the sine of the turn, so corners that bend by less
        // than about 0.6 degrees go.
        if (lengths < 1e-6f || std::abs(in.x * out.y - in.y * out.x) < 0.01f * lengths)
            continue;
        result.push_back(p);
    }
    Polygon rounded;
    for (glm::vec2 p : result) {
        glm::vec2 r = Round(p);
        // Rounding can bring points together. One diagonal grid step, about 0.014, counts as the
        // same point, while two steps along an axis, 0.02, do not.
        if (rounded.empty() || glm::distance(rounded.back(), r) > 0.015f)
            rounded.push_back(r);
    }
    // The loop above compares only successive points, so the end of the ring is checked against
    // its start here.
    while (rounded.size() > 1 && glm::distance(rounded.front(), rounded.back()) <= 0.015f)
        rounded.pop_back();
    return rounded;
}

// Gives nothing when the cell has no usable land or no room. The tests run on the rounded shape,
// the one that is kept. Room is not certain: a site with neighbours 1.8 away on two opposite sides
// has a strip 1.68 wide, so a clearance of at most 0.84, and fails.
std::optional<Territory> LandOfCell(const Polygon& cell, const Polygon& coast)
{
    Polygon land = Tidy(ConvexClip::ToConvex(coast, cell));
    // A cell the coast cuts in two comes back self-touching; such land stays bare.
    if (land.size() < 3 || !PolygonMath::IsSimple(land))
        return std::nullopt;
    Territory territory;
    territory.Position = DeepestPoint(land, 0.25f);
    if (Clearance(land, territory.Position) < Territories::MinClearance)
        return std::nullopt;
    for (glm::vec2 offset : {TowerOffset, LabelOffset})
        if (Clearance(land, territory.Position + offset) < AnchorClearance)
            return std::nullopt;
    territory.Shape = std::move(land);
    return territory;
}

// The result refers into coasts, so it must not outlive them.
const Polygon& CoastAround(const std::vector<Polygon>& coasts, glm::vec2 site)
{
    for (const Polygon& coast : coasts)
        if (PolygonMath::Contains(coast, site))
            return coast;
    return coasts.front(); // not reached: every site is sampled on land
}

// Between outlines that do not cross, the shortest distance always touches a corner of one of
// them, so measuring the corners of each against the edges of the other is enough.
float Distance(const Polygon& a, const Polygon& b)
{
    float nearest = 1e9f;
    for (glm::vec2 p : a)
        nearest = std::min(nearest, PolygonMath::DistanceToBoundary(b, p));
    for (glm::vec2 p : b)
        nearest = std::min(nearest, PolygonMath::DistanceToBoundary(a, p));
    return nearest;
}

} // namespace

std::vector<Territory> Territories::Build(const std::vector<Polygon>& coasts, Random& random)
{
    std::vector<glm::vec2> sites = LandSites(coasts, random);
    std::vector<Territory> territories;
    // A cell too thin for a tower gives up its point and its land goes to the neighbours; repeat
    // until every cell holds one.
    for (bool settled = false; !settled;) {
        // Each repeated pass has lost at least one site, so the loop ends, at the latest with no
        // sites and an empty result.
        settled = true;
        territories.clear();
        std::vector<glm::vec2> kept;
        for (std::size_t i = 0; i < sites.size(); ++i) {
            if (std::optional<Territory> territory = LandOfCell(VoronoiCell(sites, i), CoastAround(coasts, sites[i]))) {
                territories.push_back(std::move(*territory));
                kept.push_back(sites[i]);
            } else {
                settled = false;
            }
        }
        sites = std::move(kept);
    }
    for (std::size_t i = 0; i < territories.size(); ++i)
        for (std::size_t j = i + 1; j < territories.size(); ++j)
            if (glm::distance(sites[i], sites[j]) < Spacing * 4.0f &&
                Distance(territories[i].Shape, territories[j].Shape) < Gap * 1.6f) {
                // The limit of 0.192 leaves slack for rounding and also joins square cells that
                // meet only at a corner, about 0.17 apart. Neighbours are indexes into the
                // returned vector, so reordering or removing territories would break them.
                territories[i].Neighbours.push_back(static_cast<int>(j));
                territories[j].Neighbours.push_back(static_cast<int>(i));
            }
    return territories;
}
