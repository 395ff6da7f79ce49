/*
 * Runs a job while a second thread sits in sigwait, and joins that thread on both the normal and
 * the throwing way out.
 */
#include "basics/StopSignalWaiter.h"

#include <pthread.h>
#include <thread>

StopSignalWaiter::StopSignalWaiter()
{
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGINT);
    sigaddset(&signals_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
}

void StopSignalWaiter::Run(const std::function<void()>& run, const std::function<void()>& stop)
{
    std::thread waiter([&] {
        int signal = 0;
        sigwait(&signals_, &signal);
        // Also reached when wakeWaiter ends the wait, so stop must tolerate a call after run has
        // returned.
        stop();
    });
    const auto wakeWaiter = [&] {
        // The signals are blocked in every thread: this only wakes the sigwait above.
        pthread_kill(waiter.native_handle(), SIGTERM); // NOLINT(bugprone-bad-signal-to-kill-thread)
        waiter.join();
    };
    try {
        run();
    } catch (...) {
        wakeWaiter();
        throw;
    }
    wakeWaiter();
}
