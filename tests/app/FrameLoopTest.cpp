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

// A watched replay's slow frames pay for all their time at its speed, up to a stall of its own
// size; a battle in play keeps its cap at any speed, so a slow frame never makes it jump.
TEST_F(WindowFrames, AReplayWatchedFastKeepsUpWithSlowFramesWhereABattleInPlayDropsThem)
{
    const float step = FixedStepAccumulator::DefaultStep;
    struct Case {
        bool replay;
        int speed;
        double frame; // real seconds
        int steps;
    };
    const Case cases[] = {
        {true, 8, 6.0 * step, 6 * 8}, // a slow frame at 8x: nothing dropped
        {true, 8, 30.0 * step, 30 * 8},
        {true, 8, 2.0, FixedStepAccumulator::DefaultMaxSteps * 8 * 8}, // a stall
        {true, 1, 6.0 * step, FixedStepAccumulator::DefaultMaxSteps}, // watched at 1x: as in play
        {false, GameSpeed::Fast, 6.0 * step, FixedStepAccumulator::DefaultMaxSteps * GameSpeed::Fast},
    };
    for (const Case& c : cases) {
        LaunchOptions options;
        if (c.replay)
            options.replay = "battle.replay";
        FrameLoop loop(world, options);
        GameSpeed::StepsPerFrame = c.speed;
        EXPECT_NEAR(PlayedInOneFrame(loop, c.frame + 0.1 * step), c.steps * step, 1e-4)
            << (c.replay ? "replay" : "battle") << " at " << c.speed << "x, frame " << c.frame;
    }
    GameSpeed::Reset();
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
    // SetUp has already played some frames, so the limit is set 120 beyond the current count.
    options.frames = world.time.frameCount + 120;
    const WallClock::TimePoint start = world.clock.Now();
    FrameLoop(world, options).Run();
    const double calendarSeconds = std::chrono::duration<double>(world.clock.Now() - start).count();
    EXPECT_NEAR(calendarSeconds, 60.0, 0.5) << "120 frames of half a second, however fast they were played";
}

}
