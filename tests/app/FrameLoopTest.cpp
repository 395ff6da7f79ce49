#include "app/FrameLoop.h"
#include "battle/GameSpeed.h"
#include "support/BattleFixture.h"

#include <chrono>

namespace {

class WindowFrames : public BattleFixture {
protected:
    void SetUp() override
    {
        BuildLevel({{{0, 0}, 1}, {{10, 0}, 2}});
        StartBattle();
    }

    // The time the battle moves on in one window frame of that real length.
    double PlayedInOneFrame(FrameLoop& loop, double realSeconds)
    {
        const double before = world.time.time;
        for (int steps = loop.WindowSteps(realSeconds); steps > 0; --steps)
            world.Step(loop.WindowStep());
        return world.time.time - before;
    }
};

TEST_F(WindowFrames, AStalledTwoSecondFrameAdvancesTheBattleByAFewStepsOnly)
{
    const LaunchOptions options;
    FrameLoop loop(world, options);
    const float step = FixedStepAccumulator::DefaultStep;
    EXPECT_NEAR(PlayedInOneFrame(loop, 2.0), FixedStepAccumulator::DefaultMaxSteps * step, 1e-6);
    EXPECT_NEAR(PlayedInOneFrame(loop, 0.5 * step), 0.0, 1e-9) << "the stall's leftover was dropped";
    EXPECT_NEAR(PlayedInOneFrame(loop, 0.5 * step), step, 1e-6) << "two half frames pay for one step";
}

TEST_F(WindowFrames, AtTwiceTheSpeedAFramePlaysTwiceTheSteps)
{
    const LaunchOptions options;
    FrameLoop loop(world, options);
    const float step = FixedStepAccumulator::DefaultStep;
    GameSpeed::StepsPerFrame = GameSpeed::Fast;
    EXPECT_NEAR(PlayedInOneFrame(loop, 1.01 * step), 2 * step, 1e-6);
    GameSpeed::Reset();
    EXPECT_NEAR(PlayedInOneFrame(loop, 1.0 * step), step, 1e-6);
}

TEST_F(WindowFrames, AGivenFixedStepIsKept)
{
    LaunchOptions options;
    options.fixedDt = 0.05f;
    options.fixedDtGiven = true;
    FrameLoop loop(world, options);
    EXPECT_FLOAT_EQ(float(PlayedInOneFrame(loop, 2.0)), 0.05f);
}

TEST_F(WindowFrames, AHeadlessRunsCalendarRunsWithItsFrames)
{
    LaunchOptions options;
    options.headless = true;
    options.fixedDt = 0.5f;
    options.frames = world.time.frameCount + 120;
    const WallClock::TimePoint start = world.clock.Now();
    FrameLoop(world, options).Run();
    const double calendarSeconds = std::chrono::duration<double>(world.clock.Now() - start).count();
    EXPECT_NEAR(calendarSeconds, 60.0, 0.5) << "120 frames of half a second, however fast they were played";
}

}
