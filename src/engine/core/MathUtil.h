/*
 * Small rounding and interpolation helpers without state.
 */
#pragma once
#include <cmath>

#include <glm/glm.hpp>

namespace MathUtil {

// Nearest integer with halves to even (2.5 gives 2, 3.5 gives 4).
inline double RoundHalfToEven(double value) { return std::nearbyint(value); }
// The rounded value must fit an int. Halves go to even under the default floating-point rounding
// mode, which nearbyint follows.
inline int RoundToIntHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

inline float Lerp(float a, float b, float t) { return a + (b - a) * glm::clamp(t, 0.0f, 1.0f); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t)
{
    return a + (b - a) * glm::clamp(t, 0.0f, 1.0f);
}
inline glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t)
{
    return a + (b - a) * glm::clamp(t, 0.0f, 1.0f);
}
inline float InverseLerp(float a, float b, float v)
{
    // Equal ends would divide by zero. Reversed ends work: from 10 to 0, the value 4 gives 0.6.
    return a == b ? 0.0f : glm::clamp((v - a) / (b - a), 0.0f, 1.0f);
}
inline float MoveTowards(float current, float target, float maxDelta)
{
    // Stops at the target instead of passing it: with a step of 2 towards 10, 3 gives 5 and 9
    // gives 10.
    if (std::abs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}
