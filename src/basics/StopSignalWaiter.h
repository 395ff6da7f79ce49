#pragma once
#include <functional>

#include <signal.h>

// SIGINT and SIGTERM stop a server program: made before any other thread, it blocks them in this
// thread and in every thread made afterwards, so that one thread of its own takes them.
class StopSignalWaiter {
public:
    StopSignalWaiter();
    // Runs `run` here; a stop signal meanwhile calls `stop` from the waiting thread, which must
    // make `run` return.
    void Run(const std::function<void()>& run, const std::function<void()>& stop);

private:
    sigset_t signals_{};
};
