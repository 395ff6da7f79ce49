#pragma once
#include <array>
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

    // The whole state, to carry on the same sequence elsewhere (a replay). All zero is no state
    // of this generator and is refused.
    using State = std::array<std::uint32_t, 4>;
    State GetState() const { return {state[0], state[1], state[2], state[3]}; }
    bool SetState(const State& s);

    // The generator of the current world.
    static Random& Global();

private:
    std::uint32_t state[4] = {};
};
