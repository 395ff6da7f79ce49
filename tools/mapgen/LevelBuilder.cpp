/*
 * Picks connected groups of territories and turns each into a level with owners, AI settings and a
 * camera. Build lets Grow claim the territories, sorts them into slots, deals the slots to the
 * player and the enemies, then fills in the areas and the view. The taken flags last from one
 * Build to the next, so levels of one builder never share a territory and the order of the calls
 * changes the result. A recipe that does not fit throws, and territories claimed by then stay
 * taken.
 */
#include "LevelBuilder.h"

#include "world/PolygonMath.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace {

// Height over width of the view; it turns a half width into the half height needed to show it.
constexpr float Portrait = 16.0f / 9.0f;
// How much more a sideways step costs than one up or down while a level grows: levels come out
// a little taller than wide, without turning into thin columns.
constexpr float SidewaysCost = 1.5f;
// Room around a level inside its view: more above and below, where the HUD and the thumb are.
constexpr glm::vec2 LevelMargin{0.5f, 1.2f};

// A squared distance, good only for comparing: 2 units sideways cost 4 * 2.25 = 9, the same as 3
// units up or down.
float GrowthCost(glm::vec2 center, glm::vec2 p)
{
    glm::vec2 d = p - center;
    return d.x * d.x * SidewaysCost * SidewaysCost + d.y * d.y;
}

// The candidate nearest to `to` (ties: first listed).
int Nearest(const std::vector<int>& candidates, glm::vec2 to, const std::vector<glm::vec2>& where)
{
    // Stays -1 when there are no candidates, which the tutorial check in Build relies on.
    int best = -1;
    for (int c : candidates)
        if (best < 0 || glm::distance(where[static_cast<std::size_t>(c)], to) <
                            glm::distance(where[static_cast<std::size_t>(best)], to))
            best = c;
    return best;
}

// The candidate whose nearest point of `from` is farthest (ties: first listed).
int Farthest(const std::vector<int>& candidates, const std::vector<glm::vec2>& from,
             const std::vector<glm::vec2>& where)
{
    int best = -1;
    // Below any real distance, so even a candidate lying on a point of `from` can be chosen.
    float bestDistance = -1.0f;
    for (int c : candidates) {
        float nearest = std::numeric_limits<float>::max();
        for (glm::vec2 p : from)
            nearest = std::min(nearest, glm::distance(p, where[static_cast<std::size_t>(c)]));
        if (nearest > bestDistance) {
            bestDistance = nearest;
            best = c;
        }
    }
    return best;
}

// Up to the next hundredth, never down, so that rounding cannot cut into the margin: 7.231 becomes
// 7.24.
float RoundUp(float value) { return std::ceil(value * 100.0f) / 100.0f; }

// The view that shows every shape with the level margin around them.
CameraData Frame(const std::vector<std::vector<glm::vec2>>& shapes)
{
    // Needs at least one shape.
    PolygonMath::Bounds bounds = PolygonMath::BoundsOf(shapes.front());
    for (const std::vector<glm::vec2>& shape : shapes) {
        PolygonMath::Bounds b = PolygonMath::BoundsOf(shape);
        bounds.Min = glm::min(bounds.Min, b.Min);
        bounds.Max = glm::max(bounds.Max, b.Max);
    }
    glm::vec2 half = (bounds.Max - bounds.Min) * 0.5f + LevelMargin;
    glm::vec2 center = (bounds.Min + bounds.Max) * 0.5f;
    center = glm::round(center * 100.0f) / 100.0f;
    // Size is half the view's height, whichever of height and width asks for more. Shapes 9 wide
    // and 10 tall give halves of 5 and 6.2 with the margin; the width needs 5 * 16 / 9, so the
    // size is 8.89.
    return {center, RoundUp(std::max(half.y, half.x * Portrait))};
}

} // namespace

// Keeps a reference, so the territories must outlive the builder and keep their number and order.
LevelBuilder::LevelBuilder(const std::vector<Territory>& territories)
    : territories(territories), taken(territories.size(), false)
{
}

std::vector<int> LevelBuilder::GrowFrom(int seed, glm::vec2 center, int count) const
{
    // A copy, so that an attempt which fails or loses to another claims nothing.
    std::vector<bool> inLevel = taken;
    std::vector<int> level{seed};
    inLevel[static_cast<std::size_t>(seed)] = true;
    while (static_cast<int>(level.size()) < count) {
        int next = -1;
        float nextCost = std::numeric_limits<float>::max();
        for (int member : level)
            for (int n : territories[static_cast<std::size_t>(member)].Neighbours) {
                float cost = GrowthCost(center, territories[static_cast<std::size_t>(n)].Position);
                // Equal costs go to the lower index, so the result does not depend on the order in
                // which neighbours are listed.
                if (!inLevel[static_cast<std::size_t>(n)] && (cost < nextCost || (cost == nextCost && n < next))) {
                    next = n;
                    nextCost = cost;
                }
            }
        // The free land is used up before the count is reached; a level that is too small is
        // dropped whole.
        if (next < 0)
            return {};
        level.push_back(next);
        inLevel[static_cast<std::size_t>(next)] = true;
    }
    return level;
}

std::vector<int> LevelBuilder::Grow(const LevelRecipe& recipe, int levelIndex)
{
    std::vector<int> unclaimed;
    std::vector<glm::vec2> where;
    where.reserve(territories.size());
    for (std::size_t t = 0; t < territories.size(); ++t) {
        where.push_back(territories[t].Position);
        if (!taken[t])
            unclaimed.push_back(static_cast<int>(t));
    }
    // Grow from each of the free territories nearest the centre and keep the level that needs
    // the closest view.
    std::vector<int> best;
    float bestSize = std::numeric_limits<float>::max();
    for (int attempt = 0; attempt < SeedAttempts && !unclaimed.empty(); ++attempt) {
        int seed = Nearest(unclaimed, recipe.Center, where);
        // Removing the tried seed makes the next round start from the next nearest one.
        unclaimed.erase(std::find(unclaimed.begin(), unclaimed.end(), seed));
        std::vector<int> level = GrowFrom(seed, recipe.Center, recipe.AreaCount);
        if (level.empty())
            continue;
        std::vector<std::vector<glm::vec2>> shapes;
        shapes.reserve(level.size());
        for (int t : level)
            shapes.push_back(territories[static_cast<std::size_t>(t)].Shape);
        float size = Frame(shapes).Size;
        // On equal sizes the earlier seed, nearer to the centre, is kept.
        if (size < bestSize) {
            bestSize = size;
            best = std::move(level);
        }
    }
    if (best.empty())
        throw std::runtime_error("level " + std::to_string(levelIndex) + ": fewer than " +
                                 std::to_string(recipe.AreaCount) + " connected free territories around its centre");
    // Only the winning level is claimed.
    for (int t : best)
        taken[static_cast<std::size_t>(t)] = true;
    return best;
}

LevelData LevelBuilder::Build(const LevelRecipe& recipe, int levelIndex)
{
    // From here on a slot is an index into the sorted members and also the area's index in the
    // finished level. Group, where, unclaimed and the tutorial all use slots; only members leads
    // back to territory numbers.
    std::vector<int> members = Grow(recipe, levelIndex);
    // Battle order: top to bottom, then left to right, as the level reads on screen.
    std::sort(members.begin(), members.end(), [&](int a, int b) {
        glm::vec2 pa = territories[static_cast<std::size_t>(a)].Position;
        glm::vec2 pb = territories[static_cast<std::size_t>(b)].Position;
        // Larger y is higher on screen and comes first.
        return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    std::vector<glm::vec2> where;
    where.reserve(members.size());
    for (int t : members)
        where.push_back(territories[static_cast<std::size_t>(t)].Position);

    // The extra one is the player's area: enemy groups of 2 and 1 need an AreaCount of at least 4.
    // This also keeps the claims below from running out of slots.
    int enemyTotal = std::accumulate(recipe.EnemyAreas.begin(), recipe.EnemyAreas.end(), 0);
    if (recipe.EnemyAreas.empty() || enemyTotal + 1 > recipe.AreaCount)
        throw std::runtime_error("level " + std::to_string(levelIndex) +
                                 ": needs an enemy and room for every owned area");

    // Group 0 is neutral, 1 the player, and enemies count from 2 in the recipe's order.
    std::vector<int> group(members.size(), 0);
    std::vector<int> unclaimed(members.size());
    std::iota(unclaimed.begin(), unclaimed.end(), 0);
    // The slot must still be unclaimed, since erase needs an element that was found.
    auto claim = [&](int slot, int groupID) {
        group[static_cast<std::size_t>(slot)] = groupID;
        unclaimed.erase(std::find(unclaimed.begin(), unclaimed.end(), slot));
    };

    int player = static_cast<int>(members.size()) - 1; // the lowest, by the sort above
    claim(player, 1);
    std::vector<glm::vec2> owned{where[static_cast<std::size_t>(player)]};
    std::vector<int> groupStart;
    for (std::size_t g = 0; g < recipe.EnemyAreas.size(); ++g) {
        int slot = Farthest(unclaimed, owned, where);
        claim(slot, static_cast<int>(g) + 2);
        // Each enemy start joins the list, so the next group keeps away from it as well as from
        // the player.
        owned.push_back(where[static_cast<std::size_t>(slot)]);
        groupStart.push_back(slot);
    }
    // Further areas of a group lie next to its first; the groups take turns so none is crowded out.
    for (int round = 1; round < *std::max_element(recipe.EnemyAreas.begin(), recipe.EnemyAreas.end()); ++round)
        for (std::size_t g = 0; g < recipe.EnemyAreas.size(); ++g)
            if (round < recipe.EnemyAreas[g])
                claim(Nearest(unclaimed, where[static_cast<std::size_t>(groupStart[g])], where),
                      static_cast<int>(g) + 2);

    LevelData level;
    std::vector<std::vector<glm::vec2>> shapes;
    for (std::size_t slot = 0; slot < members.size(); ++slot) {
        const Territory& territory = territories[static_cast<std::size_t>(members[slot])];
        AreaData area;
        area.GroupID = group[slot];
        area.Position = territory.Position;
        area.Shape = territory.Shape;
        if (area.GroupID >= 2) {
            // Each further group waits half a second longer: with a WaitTime of 3, groups 2, 3 and
            // 4 get 3, 3.5 and 4.
            area.AISettings.WaitTime = recipe.WaitTime + 0.5f * static_cast<float>(area.GroupID - 2);
            area.AISettings.CanAttackFirst = recipe.CanAttackFirst;
        }
        level.Areas.push_back(std::move(area));
        shapes.push_back(territory.Shape);
    }
    if (recipe.HasTutorial) {
        // The first move shown is the safest one: the nearest neutral area, which never grows past 10.
        int target = Nearest(unclaimed, where[static_cast<std::size_t>(player)], where);
        if (target < 0)
            throw std::runtime_error("level " + std::to_string(levelIndex) + ": a tutorial needs a neutral area");
        level.Tutorial = TutorialMoveData{player, target};
    }
    level.CameraForLevel = Frame(shapes);
    // Grow already kept the smallest view among its attempts, so none of the others would have
    // fitted either.
    if (level.CameraForLevel.Size > MaxCameraSize)
        throw std::runtime_error("level " + std::to_string(levelIndex) + ": its view needs size " +
                                 std::to_string(level.CameraForLevel.Size) + ", more than " +
                                 std::to_string(MaxCameraSize));
    return level;
}
