#pragma once
#include <chrono>
#include <functional>

// Holds the window's loop to the display's frame rate when presenting does not wait for it
// (no vertical sync, a plain framebuffer, a driver that ignores the flag): a frame that ends
// well before its time sleeps until then. A frame that ends about on time was held by the
// display, and the pacer follows the display's beat from there instead of its own.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using SleepUntil = std::function<void(Clock::time_point)>;

    static constexpr double DefaultRate = 60.0;

    // rate: frames a second, DefaultRate when 0 or less (a display that does not say).
    explicit FramePacer(double rate, Clock::time_point start = Clock::now(), SleepUntil sleepUntil = {});

    // At the end of a frame, at `now`: sleeps if it came early.
    void FrameDone(Clock::time_point now = Clock::now());
    Clock::duration Period() const { return period; }

private:
    Clock::duration period;
    Clock::time_point due; // when the frame under way should end
    SleepUntil sleepUntil;
};
