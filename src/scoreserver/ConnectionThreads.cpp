/*
 * Runs queued connections on threads started on demand; the queue, the idle count and the stop
 * flag share one mutex, which a thread releases while it runs a task.
 */
#include "scoreserver/ConnectionThreads.h"

void ConnectionThreads::enqueue(std::function<void()> task)
{
    {
        const std::lock_guard lock(mutex);
        tasks.push_back(std::move(task));
        // A thread already notified still counts as idle until it wakes, so the count is compared
        // with the queue: one idle thread and two tasks start another.
        if (idle < tasks.size() && threads.size() < most)
            threads.emplace_back([this] { Work(); });
    }
    woken.notify_one();
}

void ConnectionThreads::shutdown()
{
    std::vector<std::thread> joining;
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        joining.swap(threads);
    }
    woken.notify_all();
    for (std::thread& thread : joining)
        thread.join();
}

void ConnectionThreads::Work()
{
    std::unique_lock lock(mutex);
    while (true) {
        ++idle;
        woken.wait(lock, [this] { return stopping || !tasks.empty(); });
        --idle;
        if (tasks.empty())
            return;
        const std::function<void()> task = std::move(tasks.front());
        tasks.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}
