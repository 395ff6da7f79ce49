/*
 * Checks how the frame loop turns real time into game time: a long window frame is clamped, a
 * given fixed step replaces the measured time, and a headless run moves the calendar by its
 * frames. The fixture sends a wave first, so that a walking unit can show how far the battle
 * advanced. WalkedInOneFrame asks the loop for the frame's length, steps the world once and
 * measures that unit.
 */
#include "app/FrameLoop.h"
#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/Unit.h"
#include "support/BattleFixture.h"

#include <glm/geometric.hpp>

#include <chrono>

namespace {

class WindowFrames : public BattleFixture {
protected:
    void SetUp() override
    {
        const std::vector<Area*> areas = BuildLevel({{{0, 0}, 1}, {{10, 0}, 2}});
        StartBattle();
        areas[0]->SendUnitsToArea(areas[1]);
        Run(0.5f);
        // WalkedInOneFrame takes the front of this list, which must not be empty.
        ASSERT_FALSE(gameplay->Units.empty());
    }

    // How far the first walking unit gets in one window frame of that real length.
    float WalkedInOneFrame(const LaunchOptions& options, float realSeconds)
    {
        const FrameLoop loop(world, options);
        Unit* unit = gameplay->Units.front();
        const glm::vec3 before = unit->transform().position();
        world.Step(loop.WindowFrameSeconds(realSeconds));
        return glm::distance(before, unit->transform().position());
    }
};

TEST_F(WindowFrames, AStalledTwoSecondFrameAdvancesTheBattleByTheClampOnly)
{
    const LaunchOptions options;
    const double before = world.time.time;
    const float walked = WalkedInOneFrame(options, 2.0f);
    EXPECT_FLOAT_EQ(float(world.time.time - before), world.time.maximumDeltaTime);
    const float clampedFrame = WalkedInOneFrame(options, world.time.maximumDeltaTime);
    EXPECT_NEAR(walked, clampedFrame, 1e-4f) << "as far as a frame of the clamp's length, not twenty of them";
}

TEST_F(WindowFrames, AGivenFixedStepIsKept)
{
    LaunchOptions options;
    options.fixedDt = 0.05f;
    // With the flag set, the real 2 seconds are ignored and game time moves by 0.05.
    options.fixedDtGiven = true;
    const double before = world.time.time;
    WalkedInOneFrame(options, 2.0f);
    EXPECT_FLOAT_EQ(float(world.time.time - before), 0.05f);
}

TEST_F(WindowFrames, AHeadlessRunsCalendarRunsWithItsFrames)
{
    LaunchOptions options;
    options.headless = true;
    options.fixedDt = 0.5f;
    // SetUp has already played some frames, so the limit is set 120 beyond the current count.
    options.frames = world.time.frameCount + 120;
    const WallClock::TimePoint start = world.clock.Now();
    FrameLoop(world, options).Run();
    const double calendarSeconds = std::chrono::duration<double>(world.clock.Now() - start).count();
    EXPECT_NEAR(calendarSeconds, 60.0, 0.5) << "120 frames of half a second, however fast they were played";
}

}
