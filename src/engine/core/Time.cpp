#include "engine/core/Time.h"

#include "engine/core/World.h"

#include <algorithm>

void TimeState::Advance(float realSeconds)
{
    unscaledDeltaTime = std::max(realSeconds, 0.0f);
    deltaTime = holders.empty() ? unscaledDeltaTime * timeScale : 0.0f;
    unscaledTime += unscaledDeltaTime;
    time += deltaTime;
    ++frameCount;
}

float Time::deltaTime() { return World::Current().time.deltaTime; }
float Time::unscaledDeltaTime() { return World::Current().time.unscaledDeltaTime; }
double Time::time() { return World::Current().time.time; }
double Time::unscaledTime() { return World::Current().time.unscaledTime; }
float Time::timeScale()
{
    const TimeState& time = World::Current().time;
    return time.holders.empty() ? time.timeScale : 0.0f;
}
void Time::SetTimeScale(float scale) { World::Current().time.timeScale = std::max(0.0f, scale); }
void Time::Hold(const void* holder) { World::Current().time.holders.insert(holder); }
void Time::Release(const void* holder) { World::Current().time.holders.erase(holder); }
bool Time::IsHeld() { return !World::Current().time.holders.empty(); }
std::uint64_t Time::frameCount() { return World::Current().time.frameCount; }
