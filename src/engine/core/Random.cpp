/*
 * Draws of each kind rest on NextUInt, which scrambles one word of a four-word state and then
 * steps that state. InitState spreads a seed over the state and SetState puts back a saved one.
 * The sequence is shared by whoever draws from the same object, so the number and order of draws
 * decide what later callers get.
 */
#include "engine/core/Random.h"

#include "engine/core/World.h"

#include <glm/geometric.hpp>

namespace {
std::uint32_t RotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint32_t SplitMix(std::uint64_t& s)
{
    std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}
}

void Random::InitState(std::uint32_t seed)
{
    std::uint64_t s = seed;
    for (std::uint32_t& word : state)
        word = SplitMix(s);
}

bool Random::SetState(const State& s)
{
    // The step only shifts, rotates and xors, so from zero it would give zero forever. A refusal
    // leaves the present state as it was.
    if (s == State{})
        return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        state[i] = s[i];
    return true;
}

std::uint32_t Random::NextUInt()
{
    const std::uint32_t result = RotateLeft(state[1] * 5, 7) * 9;
    const std::uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = RotateLeft(state[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive)
{
    // An empty or reversed range makes no draw, so the sequence does not move on.
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Widened first, since the difference of two ints can overflow an int. For Range(-2, 3) the
    // span is 5, and a draw of 0x80000000 scales to 2 and returns 0.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift maps a 32-bit draw onto the span without a modulo's skew towards low values.
    const std::uint64_t scaled = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(scaled));
}

float Random::value()
{
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive)
{
    return minInclusive + (maxInclusive - minInclusive) * value();
}

glm::vec3 Random::insideUnitSphere()
{
    // Points of the cube outside the sphere are thrown away, which keeps the spread even; each try
    // costs three draws.
    while (true) {
        glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f)
            return p;
    }
}

Random& Random::Global() { return World::Current().random; }
