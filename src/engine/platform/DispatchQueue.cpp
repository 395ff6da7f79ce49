/*
 * Passes actions from the threads that enqueue them to the thread that runs them, with the mutex
 * guarding the pending list.
 */
#include "engine/platform/DispatchQueue.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>

void DispatchQueue::Enqueue(Action action)
{
    std::lock_guard lock(mutex);
    pending.push_back(std::move(action));
}

void DispatchQueue::RunPending()
{
    std::vector<Action> batch;
    {
        std::lock_guard lock(mutex);
        // Swapped out so the lock is free while actions run; an action may then enqueue another
        // without deadlock.
        batch.swap(pending);
    }
    for (Action& action : batch) {
        try {
            action();
        } catch (const std::exception& error) {
            Log::Error(std::string("[Dispatch] An action failed: ") + error.what());
        }
    }
}

std::size_t DispatchQueue::PendingCount() const
{
    std::lock_guard lock(mutex);
    return pending.size();
}
