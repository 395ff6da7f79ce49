/*
 * Moves a world's frame clock forward and answers the static reads from the current world, so
 * those need a World on the calling thread.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

#include <algorithm>

float TimeState::ClampRealFrame(float realSeconds) const { return std::clamp(realSeconds, 0.0f, maximumDeltaTime); }

void TimeState::Advance(float realSeconds)
{
    // A negative length counts as zero. With 0.02 real seconds and a timeScale of 0.5, deltaTime
    // is 0.01 while unscaledDeltaTime stays 0.02.
    unscaledDeltaTime = std::max(realSeconds, 0.0f);
    deltaTime = unscaledDeltaTime * timeScale;
    unscaledTime += unscaledDeltaTime;
    time += deltaTime;
    ++frameCount;
}

float Time::deltaTime() { return World::Current().time.deltaTime; }
float Time::unscaledDeltaTime() { return World::Current().time.unscaledDeltaTime; }
double Time::time() { return World::Current().time.time; }
double Time::unscaledTime() { return World::Current().time.unscaledTime; }
float Time::timeScale() { return World::Current().time.timeScale; }
void Time::SetTimeScale(float scale) { World::Current().time.timeScale = std::max(0.0f, scale); }
std::uint64_t Time::frameCount() { return World::Current().time.frameCount; }
