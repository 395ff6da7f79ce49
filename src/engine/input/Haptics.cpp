/*
 * Counts haptic pulses and turns the time since the latest one into a fading glow strength.
 */
#include "engine/input/Haptics.h"

#include "engine/core/RunValue.h"

#include <algorithm>

namespace {
struct Pulses {
    std::uint64_t count = 0;
    double last = -1.0;
};
const RunValue<Pulses> pulses;

double Now() { return World::HasCurrent() ? World::Current().time.unscaledTime : 0.0; }
}

void Haptics::LightImpact()
{
    ++pulses->count;
    pulses->last = Now();
}

std::uint64_t Haptics::PulseCount() { return pulses->count; }

float Haptics::CueStrength()
{
    if (pulses->last < 0.0)
        return 0.0f;
    // A pulse 0.05 s ago gives 1 - 0.05 / 0.15 = 0.67.
    return float(std::clamp(1.0 - (Now() - pulses->last) / CueSeconds, 0.0, 1.0));
}
