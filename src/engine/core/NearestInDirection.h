#pragma once
#include <optional>
#include <span>

#include <glm/vec2.hpp>

// Where a direction key leads from one point among others (areas of a map, buttons of a panel):
// the nearest point within 45 degrees of the direction, else the nearest lying ahead at all, an
// off-axis step counting double. Points at the start itself are skipped.
class NearestInDirection {
public:
    static std::optional<std::size_t> Pick(glm::vec2 from, glm::vec2 direction, std::span<const glm::vec2> points);
};
