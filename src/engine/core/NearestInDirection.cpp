#include "engine/core/NearestInDirection.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

std::optional<std::size_t> NearestInDirection::Pick(glm::vec2 from, glm::vec2 direction,
                                                    std::span<const glm::vec2> points)
{
    if (glm::length(direction) <= 0.0f)
        return std::nullopt;
    const glm::vec2 ahead = glm::normalize(direction);
    const glm::vec2 side{-ahead.y, ahead.x};
    // The cone wins over the half-plane whatever the distances: a key pressed towards a point
    // in plain sight must not jump to a nearer one far off to the side.
    std::optional<std::size_t> inCone, inHalf;
    float coneBest = std::numeric_limits<float>::max();
    float halfBest = std::numeric_limits<float>::max();
    constexpr float Same = 1e-4f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 offset = points[i] - from;
        const float along = glm::dot(offset, ahead);
        const float across = std::abs(glm::dot(offset, side));
        if (along <= Same)
            continue;
        const float distance = glm::length(offset);
        if (across <= along && distance < coneBest) {
            coneBest = distance;
            inCone = i;
        }
        if (const float score = along + 2.0f * across; score < halfBest) {
            halfBest = score;
            inHalf = i;
        }
    }
    return inCone ? inCone : inHalf;
}
