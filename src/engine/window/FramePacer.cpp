#include "engine/window/FramePacer.h"

#include <thread>

namespace {
// A frame that ends later than this share of a period before its time was held by the display.
constexpr double EarlyShare = 0.1;
}

FramePacer::FramePacer(double rate, Clock::time_point start, SleepUntil sleepUntil)
    : period(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (rate > 0 ? rate : DefaultRate)))),
      due(start + period),
      sleepUntil(sleepUntil ? std::move(sleepUntil) : [](Clock::time_point t) { std::this_thread::sleep_until(t); })
{
}

void FramePacer::FrameDone(Clock::time_point now)
{
    const auto early = std::chrono::duration_cast<Clock::duration>(period * EarlyShare);
    if (now < due - early) {
        // Due times follow each other exactly, so the rate holds whatever each sleep overshoots.
        sleepUntil(due);
        due += period;
        return;
    }
    // On time (the display held the frame) or late: the next one is due a period from now.
    due = now + period;
}
