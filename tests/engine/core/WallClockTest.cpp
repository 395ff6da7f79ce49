/*
 * Sets a world's clock to a moment just before New Year, steps the world at time scale zero, and
 * checks that the clock still advances and returns to system time once released.
 */
#include "engine/core/WallClock.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

TEST(WallClockTest, ASetClockRunsOnWithUnscaledWorldTime)
{
    World world;
    world.log.SetEcho(false);
    const WallClock::TimePoint moment = std::chrono::sys_days{std::chrono::December / 31 / 2026} + 23h + 59min + 59s;
    world.clock.Set(moment);
    EXPECT_EQ(WallClock::CurrentNow(), moment);

    world.time.timeScale = 0.0f; // a paused game still sees the calendar move
    for (int frame = 0; frame < 4; ++frame)
        world.Step(0.5f);
    // Four steps of 0.5 s give exactly 2 s, which also crosses into the new year.
    EXPECT_EQ(world.clock.Now(), moment + 2s);

    world.clock.Release();
    const auto offDevice = world.clock.Now() - std::chrono::system_clock::now();
    EXPECT_LT(std::chrono::abs(offDevice), 1h) << "the device's clock again";
}

} // namespace
