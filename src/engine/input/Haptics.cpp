#include "engine/input/Haptics.h"

#include "engine/core/StaticReset.h"
#include "engine/core/World.h"

#include <algorithm>

namespace {
// Per thread, like the world that resets them.
thread_local std::uint64_t pulses = 0;
thread_local double lastPulse = -1.0;
StaticReset resetPulses([] {
    pulses = 0;
    lastPulse = -1.0;
});

double Now() { return World::HasCurrent() ? World::Current().time.unscaledTime : 0.0; }
}

void Haptics::LightImpact()
{
    ++pulses;
    lastPulse = Now();
}

std::uint64_t Haptics::PulseCount() { return pulses; }

float Haptics::CueStrength()
{
    if (lastPulse < 0.0)
        return 0.0f;
    return float(std::clamp(1.0 - (Now() - lastPulse) / CueSeconds, 0.0, 1.0));
}
