#pragma once
#include <cstdint>

// The phone's light haptic tap. A desktop has no motor: each pulse shows as a short glow at the
// edges of the picture, and pulses are counted so tests can see them.
class Haptics {
public:
    static void LightImpact();
    static std::uint64_t PulseCount();
    // 1 just after a pulse, fading to 0 over CueSeconds (real time).
    static float CueStrength();
    static constexpr double CueSeconds = 0.15;
};
