#pragma once
#include <chrono>
#include <optional>

struct TimeState;

// The calendar clock the game reads: the device's clock unless a test or a scripted run has set
// it. A set clock runs on from the moment it was given with the world's unscaled time, so
// countdowns still count down and the same fixed-step run sees the same dates.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    explicit WallClock(const TimeState& time) : time(time) { }

    TimePoint Now() const;
    void Set(TimePoint moment);
    // Back to the device's clock.
    void Release() { setAt.reset(); }

    // The current world's clock, or the device's when no world exists.
    static TimePoint CurrentNow();

private:
    const TimeState& time;
    std::optional<TimePoint> setAt;
    double unscaledTimeAtSet = 0.0;
};
