#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

// The ad network's own thread: it runs timed jobs (a fill decided, an event raised) by the
// network's clock, which the main loop sets at the start of every frame. The jobs due at that
// moment and posted before it form one batch; the thread runs it while the frame runs, and the
// main loop waits for it at the end of the frame. Whatever the jobs hand to the main loop thus
// arrives at the start of the next frame, so a headless run on a fixed step sees every advert
// at the same frame each time, while the events still come from another thread, as a real
// network's do.
class AdNetworkThread {
public:
    using Job = std::function<void()>;

    AdNetworkThread();
    // Jobs not yet run are dropped.
    ~AdNetworkThread();
    AdNetworkThread(const AdNetworkThread&) = delete;
    AdNetworkThread& operator=(const AdNetworkThread&) = delete;

    // From any thread: runs the job once the clock has moved delaySeconds past its current
    // reading. Jobs due together run in the order they were posted.
    void Post(double delaySeconds, Job job);

    // Main thread, start of a frame: moves the clock and starts the batch now due.
    void StartBatch(double now);
    // Main thread, end of a frame: returns once the batch has run.
    void FinishBatch();

private:
    struct Entry {
        double due;
        std::uint64_t sequence;
        Job job;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const
        {
            return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
        }
    };

    bool HasBatchJob() const; // with the mutex held
    void Work();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable batchDone;
    std::priority_queue<Entry, std::vector<Entry>, Later> jobs;
    double clock = 0.0;
    std::uint64_t nextSequence = 0;
    std::uint64_t batchLimit = 0; // jobs posted from this sequence on wait for the next batch
    bool running = false; // a job of the batch is under way
    bool stopping = false;
    std::thread worker;
};
