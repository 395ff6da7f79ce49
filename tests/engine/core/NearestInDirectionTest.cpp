/*
 * Drives NearestInDirection::Pick from the origin with small sets of points and compares the index
 * it returns, or nullopt where no point qualifies.
 */
#include "engine/core/NearestInDirection.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct DirectionLayout {
    const char* what;
    glm::vec2 direction;
    std::vector<glm::vec2> points;
    std::optional<std::size_t> expected;
};

// The start is at the origin; y grows upwards as on the map.
TEST(NearestInDirection, PicksThePointAKeyPressLeadsTo)
{
    // For a press to the right, {0, 4} is level with the start and so not ahead. Upwards, {2, 3}
    // lies 2 aside and 3 ahead, inside the cone, and wins. {3, 2} and {6, 1} are both outside it,
    // and the smaller step aside wins.
    const DirectionLayout directionLayouts[] = {
        {"the nearest of a row", {1, 0}, {{6, 0}, {3, 0}, {9, 0}}, 1},
        {"nothing behind the start", {1, 0}, {{-3, 0}, {0, 4}}, std::nullopt},
        {"the start itself is no step", {1, 0}, {{0, 0}}, std::nullopt},
        {"in plain sight beats nearer but off to the side", {1, 0}, {{2.2f, 2.4f}, {6, 1}}, 1},
        {"a diagonal within 45 degrees counts as ahead", {0, 1}, {{2, 3}, {0, 5}}, 0},
        {"off the cone, a step sideways counts double", {0, 1}, {{6, 1}, {3, 2}, {-4, -1}}, 1},
        {"a long key direction is the same key", {0, -20}, {{1, -2}, {0, -6}}, 0},
        {"no direction, no step", {0, 0}, {{1, 0}}, std::nullopt},
        {"no points", {1, 0}, {}, std::nullopt},
    };
    for (const DirectionLayout& layout : directionLayouts)
        EXPECT_EQ(NearestInDirection::Pick({0, 0}, layout.direction, layout.points), layout.expected) << layout.what;
}

}
