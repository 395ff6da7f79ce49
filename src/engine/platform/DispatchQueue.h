#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

// A queue of actions that any thread may add to and one thread runs, in the order they came.
// Worker threads hold it by shared pointer, so an action posted after the main loop has gone is
// simply never run rather than touching freed memory.
class DispatchQueue {
public:
    using Action = std::function<void()>;

    void Enqueue(Action action);
    // Runs the actions queued so far; those queued meanwhile wait for the next call. An action
    // that throws is logged and the rest still run.
    void RunPending();
    std::size_t PendingCount() const;

private:
    mutable std::mutex mutex;
    std::vector<Action> pending;
};
