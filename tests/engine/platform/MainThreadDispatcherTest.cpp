/*
 * Checks a queue that takes actions from other threads and runs them on the thread that drains it.
 * One test calls RunPending by hand while several producers write. The other adds the queue to a
 * world as a system, so that World::Step does the draining, and looks at the frame each action ran
 * in and at what a component's Update saw by then.
 */
#include "engine/platform/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(MainThreadDispatcherTest, KeepsEachThreadsOrderAndLosesNothing)
{
    MainThreadDispatcher dispatcher;
    const int Threads = 6;
    const int PerThread = 2000;
    std::vector<std::vector<int>> received(Threads); // touched only by the main thread
    std::atomic<int> running{Threads};
    std::vector<std::thread> producers;
    for (int t = 0; t < Threads; ++t)
        producers.emplace_back([&, t] {
            for (int i = 0; i < PerThread; ++i)
                dispatcher.Enqueue([&received, t, i] { received[t].push_back(i); });
            --running;
        });
    // The main loop drains while the producers are still writing.
    while (running > 0)
        dispatcher.RunPending();
    for (auto& producer : producers)
        producer.join();
    // A producer lowers running after its last Enqueue, so the loop above may see zero and stop
    // while actions are still queued. This call runs those.
    dispatcher.RunPending();

    // Comparing with the full run 0 to 1999 shows a lost, doubled or swapped action; how the
    // threads interleave is left open.
    std::vector<int> expected(PerThread);
    for (int i = 0; i < PerThread; ++i)
        expected[i] = i;
    for (int t = 0; t < Threads; ++t)
        EXPECT_EQ(received[t], expected) << "thread " << t;
}

class Reader : public Component {
public:
    // Must be set before the first Step, as Update dereferences it unchecked.
    bool* flag = nullptr;
    std::vector<bool> seen;
    void Update() override { seen.push_back(*flag); }
};

TEST(MainThreadDispatcherTest, RunsAtTheStartOfTheNextFrameAsAWorldSystem)
{
    World world;
    world.AddSystem(std::make_unique<MainThreadDispatcher>());
    auto& dispatcher = *world.System<MainThreadDispatcher>();
    bool flag = false;
    auto* reader = world.CreateGameObject("Reader")->AddComponent<Reader>();
    reader->flag = &flag;

    std::vector<std::uint64_t> ranInFrame;
    dispatcher.Enqueue([&] {
        ranInFrame.push_back(world.time.frameCount);
        flag = true;
        // Queued while running: waits for the next frame instead of running now.
        dispatcher.Enqueue([&] { ranInFrame.push_back(world.time.frameCount); });
    });
    // Stands between two good actions: the one after it must still run in the same frame.
    dispatcher.Enqueue([] { throw std::runtime_error("broken action"); });
    dispatcher.Enqueue([&] { ranInFrame.push_back(world.time.frameCount); });
    EXPECT_TRUE(ranInFrame.empty()) << "nothing runs outside the main loop";

    world.Step(0.02f);
    world.Step(0.02f);
    const std::uint64_t first = ranInFrame.at(0);
    EXPECT_EQ(ranInFrame, (std::vector<std::uint64_t>{first, first, first + 1}));
    EXPECT_EQ(reader->seen, (std::vector<bool>{true, true})) << "actions run before Update";
    EXPECT_TRUE(world.log.Contains("broken action"));
}
}
