/*
 * Pins down the timing, ordering and random draws of the StaticUtilities helpers. The timed ones
 * run as routines of a World and move on when it is stepped, so the tests step by hand and compare
 * the recorded calls. The random ones take their numbers from the World's generator, which is why
 * those tests build a seeded World first even though they never pass it on.
 */
#include "common/StaticUtilities.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Owner : public Component { };

// The world is declared before owner because members are initialised in that order and owner is
// created inside it.
struct TimedActionFixture : ::testing::Test {
    World world{7};
    Owner* owner = world.CreateGameObject("Owner")->AddComponent<Owner>();
    std::vector<std::string> calls;

    // Progress, frame and finish callbacks write to one list, so their order relative to each
    // other is checked too. Progress is cut to four characters: 0.5 becomes "0.500000" and then
    // "0.50".
    RoutineHandle Start(float timeNeeded)
    {
        return StaticUtilities::TimedAction(
            owner, timeNeeded, [this](float t) { calls.push_back(std::to_string(t).substr(0, 4)); },
            [this] { calls.push_back("frame"); }, [this] { calls.push_back("done"); });
    }
};

TEST_F(TimedActionFixture, ReportsProgressThenOneThenFinishes)
{
    struct Case {
        float timeNeeded;
        float frame;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        // Started in a 0.25 s frame: 0.5, then 1 on the next frame, then the final 1 and the finish.
        {0.5f, 0.25f, {"frame", "0.50", "frame", "1.00", "frame", "1.00", "done"}},
        // A frame longer than the duration passes 1 once before the exact 1.
        {0.2f, 0.5f, {"frame", "2.50", "frame", "1.00", "done"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        // The routine runs its first pass inside Start, using the time of the latest step.
        // Stepping first gives that pass a known length: 0.25 / 0.5 is 0.50, and 0.5 / 0.2 is
        // 2.50.
        world.Step(c.frame);
        RoutineHandle handle = Start(c.timeNeeded);
        // Four steps are more than either case needs, so a callback after the finish would show up
        // as an extra entry.
        for (int i = 0; i < 4; ++i)
            world.Step(c.frame);
        EXPECT_EQ(calls, c.expected) << "duration " << c.timeNeeded;
        EXPECT_FALSE(world.routines.IsRunning(handle));
    }
}

TEST_F(TimedActionFixture, FreezesWhilePausedAndStopsWithItsOwner)
{
    // This gives the pass inside Start its 0.25 s. That pass and the five paused ones make two
    // calls each, twelve in total.
    world.Step(0.25f);
    world.time.timeScale = 0.0f;
    Start(0.5f);
    for (int i = 0; i < 5; ++i)
        world.Step(0.25f);
    // The first step took the last unpaused frame; paused frames add nothing and nothing finishes.
    EXPECT_EQ(calls.size(), 12u);
    EXPECT_EQ(calls.back(), "0.50");

    // The owner is switched off before time resumes. Otherwise the next step would carry on with
    // the action and record calls.
    owner->gameObject->SetActive(false);
    world.time.timeScale = 1.0f;
    calls.clear();
    world.Step(0.25f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TimedActionFixture, FramesDelayCountsFrames)
{
    int finished = 0;
    // A delay of zero finishes inside the call itself, without waiting for a step.
    StaticUtilities::TimedActionFrames(owner, 0, [&] { ++finished; });
    EXPECT_EQ(finished, 1) << "no frames: at once";
    StaticUtilities::TimedActionFrames(owner, 1, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    world.Step(0.02f);
    EXPECT_EQ(finished, 2);
    StaticUtilities::TimedActionFrames(owner, 3, [&] { ++finished; });
    world.Step(0.02f);
    world.Step(0.02f);
    // Two of the three frames have gone by, so the action must still be waiting.
    EXPECT_EQ(finished, 2);
    world.Step(0.02f);
    EXPECT_EQ(finished, 3);
}

TEST(StaticUtilities, ShuffleWorksOnACopyAndKeepsTheElements)
{
    World world(3);
    const std::vector<int> empty;
    EXPECT_TRUE(StaticUtilities::Shuffle(empty).empty());

    std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<int> original = list; // NOLINT(performance-unnecessary-copy-initialization): the witness
    bool changedOrder = false;
    for (int run = 0; run < 20; ++run) {
        std::vector<int> shuffled = StaticUtilities::Shuffle(list);
        EXPECT_EQ(list, original);
        // A single shuffle may happen to return the original order, so one change within twenty
        // runs is enough.
        changedOrder |= shuffled != original;
        // The original is in ascending order, so sorting the shuffled copy must restore it exactly
        // unless an element was lost or doubled.
        std::sort(shuffled.begin(), shuffled.end());
        EXPECT_EQ(shuffled, original);
    }
    EXPECT_TRUE(changedOrder);
}

TEST(StaticUtilities, ShuffleIsTheFisherYatesOfTheWorldGenerator)
{
    World world(11);
    const std::vector<int> shuffled = StaticUtilities::Shuffle(std::vector<int>{0, 1, 2, 3});

    // The same draws by hand: j in [0, i), then i is lowered and the two swap.
    Random replay(11);
    std::vector<int> expected = {0, 1, 2, 3};
    // The first pass draws j from 0 to 3 and swaps it with index 3. The last draws from a range
    // holding just 0, which moves nothing but still uses up a draw.
    for (int i = 4; i > 0;) {
        const int j = replay.Range(0, i);
        --i;
        std::swap(expected[i], expected[j]);
    }
    EXPECT_EQ(shuffled, expected);
}

TEST(StaticUtilities, RandomElementIsUniformAndEmptyGivesNothing)
{
    World world(5);
    const std::vector<Owner*> none;
    EXPECT_EQ(StaticUtilities::RandomElement(none), nullptr);
    // A plain array is accepted as well as a vector, and with one element the result is certain.
    const int noInts[1] = {42};
    EXPECT_EQ(StaticUtilities::RandomElement(noInts), 42);

    const std::vector<int> list = {0, 1, 2, 3};
    int seen[4] = {};
    for (int i = 0; i < 4000; ++i)
        ++seen[StaticUtilities::RandomElement(list)];
    // Each value is expected about 1000 times with a spread near 27, so 800 leaves ample room for
    // chance while catching a skewed choice.
    for (int count : seen)
        EXPECT_GT(count, 800);
}

TEST(StaticUtilities, CopyListIsANewListInTheSameOrder)
{
    std::vector<std::string> list = {"a", "b"};
    std::vector<std::string> copy = StaticUtilities::CopyList(list);
    // Growing the copy would show in the original if the two shared storage.
    copy.push_back("c");
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(copy, (std::vector<std::string>{"a", "b", "c"}));
}

}
