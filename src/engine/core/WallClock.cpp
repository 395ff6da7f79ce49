/*
 * Reads the device's clock until a moment is set, then derives the date from that moment and the
 * world's unscaled time.
 */
#include "engine/core/WallClock.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

WallClock::TimePoint WallClock::Now() const
{
    if (!setAt)
        return std::chrono::system_clock::now();
    // Set at unscaled time 10 and read at 12.5, it gives the set moment plus 2.5 seconds.
    const std::chrono::duration<double> since(time.unscaledTime - unscaledTimeAtSet);
    return *setAt + std::chrono::duration_cast<std::chrono::system_clock::duration>(since);
}

void WallClock::Set(TimePoint moment)
{
    setAt = moment;
    unscaledTimeAtSet = time.unscaledTime;
}

WallClock::TimePoint WallClock::CurrentNow()
{
    return World::HasCurrent() ? World::Current().clock.Now() : std::chrono::system_clock::now();
}
