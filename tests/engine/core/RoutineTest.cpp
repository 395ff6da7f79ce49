/*
 * Checks how coroutines owned by a component wait, nest and end. The world is stepped in quarter
 * seconds, so a wait is a whole number of frames: four for a second, two for half a second.
 * Counter's routines leave their progress in its fields, which the tests read between steps.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

class Counter : public Component {
public:
    int ticks = 0;
    bool childDone = false;
    bool finished = false;

    // Never returns by itself; it ends when it is stopped or its owner is switched off or
    // destroyed.
    Routine CountEverySecond()
    {
        while (true) {
            co_await Seconds{1.0f};
            ++ticks;
        }
    }
    Routine Child()
    {
        co_await Seconds{0.5f};
        childDone = true;
    }
    // Chains the three kinds of wait: a frame, another routine run to its end, and a condition
    // that depends on CountEverySecond running beside it.
    Routine Parent()
    {
        co_await NextFrame{};
        co_await Child();
        co_await Until{[this] { return ticks >= 2; }};
        finished = true;
    }
};

void StepFrames(World& world, int frames, float dt = 0.25f)
{
    for (int i = 0; i < frames; ++i)
        world.Step(dt);
}

TEST(RoutineTest, ScaledWaitsFreezeAtTimeScaleZero)
{
    World world;
    auto* counter = world.CreateGameObject("C")->AddComponent<Counter>();
    counter->StartRoutine(counter->CountEverySecond());
    StepFrames(world, 4);
    EXPECT_EQ(counter->ticks, 1);
    Time::SetTimeScale(0.0f);
    // Forty frames would be ten seconds at normal speed, yet no tick may come.
    StepFrames(world, 40);
    EXPECT_EQ(counter->ticks, 1);
    Time::SetTimeScale(1.0f);
    StepFrames(world, 4);
    EXPECT_EQ(counter->ticks, 2);
}

TEST(RoutineTest, NestedRoutinesAndConditionsResumeInOrder)
{
    World world;
    auto* counter = world.CreateGameObject("C")->AddComponent<Counter>();
    counter->StartRoutine(counter->CountEverySecond());
    counter->StartRoutine(counter->Parent());
    // One frame for NextFrame and two for the child's half second make three. Only 0.75 seconds
    // have passed, so there is no tick yet; five more frames reach 2.0 seconds and the second
    // tick.
    StepFrames(world, 3);
    EXPECT_TRUE(counter->childDone);
    EXPECT_FALSE(counter->finished);
    StepFrames(world, 5);
    EXPECT_TRUE(counter->finished);
}

TEST(RoutineTest, StoppedWithTheirOwnerAndOneByOne)
{
    World world;
    GameObject* object = world.CreateGameObject("C");
    auto* counter = object->AddComponent<Counter>();
    RoutineHandle handle = counter->StartRoutine(counter->CountEverySecond());
    counter->StartRoutine(counter->Parent());
    counter->StopRoutine(handle);
    EXPECT_FALSE(world.routines.IsRunning(handle));
    EXPECT_EQ(world.routines.RunningCount(), 1u);

    counter->StartRoutine(counter->CountEverySecond());
    object->SetActive(false);
    EXPECT_EQ(world.routines.RunningCount(), 0u);
    object->SetActive(true);
    // Eight frames are two seconds, enough for two ticks if switching the object on again resumed
    // the routine.
    StepFrames(world, 8);
    EXPECT_EQ(counter->ticks, 0);

    counter->StartRoutine(counter->CountEverySecond());
    world.Destroy(object);
    // Checked without a step in between, so the routines must end with the Destroy call itself.
    EXPECT_EQ(world.routines.RunningCount(), 0u);
}

TEST(RoutineTest, DelayedCallRunsOnceAfterScaledTime)
{
    World world;
    auto* counter = world.CreateGameObject("C")->AddComponent<Counter>();
    int calls = 0;
    counter->Invoke([&] { ++calls; }, 1.0f);
    StepFrames(world, 3);
    EXPECT_EQ(calls, 0);
    StepFrames(world, 1);
    EXPECT_EQ(calls, 1);
    StepFrames(world, 10);
    EXPECT_EQ(calls, 1);
}

}
