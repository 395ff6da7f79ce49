/*
 * Advance moves both clocks on by one frame, and holders stop only the scaled one.
 */
#include "engine/core/Time.h"

#include <algorithm>

void TimeState::Advance(float realSeconds)
{
    // A negative step counts as zero, so time never runs backwards.
    unscaledDeltaTime = std::max(realSeconds, 0.0f);
    deltaTime = holders.empty() ? unscaledDeltaTime * timeScale : 0.0f;
    unscaledTime += unscaledDeltaTime;
    time += deltaTime;
    // Counted while held too, so waits for the next frame still end.
    ++frameCount;
}

float Time::timeScale()
{
    const TimeState& time = Clock();
    return time.holders.empty() ? time.timeScale : 0.0f;
}
void Time::SetTimeScale(float scale) { Clock().timeScale = std::max(0.0f, scale); }
void Time::Hold(const void* holder) { Clock().holders.insert(holder); }
void Time::Release(const void* holder) { Clock().holders.erase(holder); }
bool Time::IsHeld() { return !Clock().holders.empty(); }
