#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

// The engine-wide seedable generator (xoshiro128**). Integer draws exclude the upper bound,
// float draws include both bounds.
class Random {
public:
    explicit Random(std::uint32_t seed = 1) { InitState(seed); }

    void InitState(std::uint32_t seed);
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    float value(); // [0, 1]
    glm::vec3 insideUnitSphere();
    std::uint32_t NextUInt();

    // The generator of the current world.
    static Random& Global();

private:
    std::uint32_t state[4] = {};
};
