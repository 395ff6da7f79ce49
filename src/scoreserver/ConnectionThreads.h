#pragma once
#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The request threads: cpp-httplib serves each connection, kept alive or not, on one thread from
// start to end, so a fixed pool smaller than the open connections leaves the later ones waiting
// behind idle or slow clients. This one starts a thread whenever none is free, up to `most`.
class ConnectionThreads final : public httplib::TaskQueue {
public:
    explicit ConnectionThreads(std::size_t most) : most(most) { }
    ~ConnectionThreads() override { shutdown(); }

    void enqueue(std::function<void()> task) override;
    // Runs what is queued, then joins every thread.
    void shutdown() override;

private:
    void Work();

    const std::size_t most;
    std::mutex mutex;
    std::condition_variable woken;
    std::deque<std::function<void()>> tasks;
    std::vector<std::thread> threads;
    std::size_t idle = 0;
    bool stopping = false;
};
