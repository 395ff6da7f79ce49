/*
 * Start passes ownership of a coroutine's frame to the scheduler, which keeps it until the routine
 * ends, is stopped or the scheduler is destroyed. Tick is the once-a-frame driver of both lists,
 * and the world's clock decides what is due.
 */
#pragma once
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

class World;

// Runs every started routine and delayed call once a frame, after the components' Update.
class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : world(world) { }
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    void Invoke(Component* owner, std::function<void()> call, float seconds);
    void CancelInvokes(const Component* owner);

    void Tick();

private:
    struct Entry {
        std::uint64_t id;
        Component* owner;
        // Null once the routine is over; the entry then waits for Tick to remove it.
        Routine::Handle handle;
        // Frame of the last suspension; resuming needs a later one.
        std::uint64_t suspendedFrame;
        bool running = false;
        // Set when Stop meets a running routine, which from then on no longer counts as running.
        bool stopRequested = false;
    };
    struct DelayedCall {
        Component* owner;
        std::function<void()> call;
        double dueTime;
    };

    bool IsReady(const Entry& entry) const;
    void Resume(Entry& entry);

    World& world;
    std::vector<std::unique_ptr<Entry>> entries;
    std::size_t ended = 0; // entries whose routine is over, still listed
    std::vector<DelayedCall> delayedCalls;
    std::uint64_t lastId = 0;
};
