#include "engine/window/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Clock = FramePacer::Clock;
using std::chrono::microseconds;

struct Sleeps {
    std::vector<Clock::time_point> until;
    FramePacer::SleepUntil Recorder()
    {
        return [this](Clock::time_point t) { until.push_back(t); };
    }
};

TEST(FramePacer, EarlyFramesSleepToDueTimesThatDoNotDrift)
{
    const Clock::time_point start{};
    Sleeps sleeps;
    FramePacer pacer(50.0, start, sleeps.Recorder());
    const auto period = pacer.Period();
    ASSERT_EQ(period, std::chrono::milliseconds(20));
    // Each frame takes 1 ms of work after its sleep, which itself wakes 0.3 ms late.
    Clock::time_point now = start + microseconds(1000);
    for (int frame = 1; frame <= 3; ++frame) {
        pacer.FrameDone(now);
        ASSERT_EQ(sleeps.until.size(), std::size_t(frame));
        EXPECT_EQ(sleeps.until.back(), start + frame * period) << "frame " << frame;
        now = sleeps.until.back() + microseconds(300 + 1000);
    }
}

TEST(FramePacer, FramesTheDisplayHoldsOrThatRunLateDoNotSleep)
{
    const Clock::time_point start{};
    Sleeps sleeps;
    FramePacer pacer(0.0, start, sleeps.Recorder()); // a display that does not say: 60 a second
    const auto period = pacer.Period();
    EXPECT_NEAR(std::chrono::duration<double>(period).count(), 1.0 / 60.0, 1e-6);

    // Presents that wait for the display end a little before or after the pacer's own beat.
    Clock::time_point now = start + period - microseconds(500);
    pacer.FrameDone(now);
    now += period + microseconds(200);
    pacer.FrameDone(now);
    EXPECT_TRUE(sleeps.until.empty());

    // A slow frame is not made up for by a burst of short ones: the next is due a period on.
    now += 3 * period;
    pacer.FrameDone(now);
    pacer.FrameDone(now + microseconds(1000));
    ASSERT_EQ(sleeps.until.size(), 1u);
    EXPECT_EQ(sleeps.until.back(), now + period);
}

}
