/*
 * Keeps jobs in a queue ordered by due time, then posting order, and feeds them to one worker loop
 * under a single mutex. StartBatch and FinishBatch bracket a frame: the first sets the clock and
 * limit that HasBatchJob tests, the second sleeps until no such job is queued or running.
 */
#include "engine/ads/AdNetworkThread.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>

AdNetworkThread::AdNetworkThread() : worker([this] { Work(); }) { }

AdNetworkThread::~AdNetworkThread()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    worker.join();
}

void AdNetworkThread::Post(double delaySeconds, Job job)
{
    std::lock_guard lock(mutex);
    jobs.push({clock + delaySeconds, nextSequence++, std::move(job)});
}

void AdNetworkThread::StartBatch(double now)
{
    {
        std::lock_guard lock(mutex);
        clock = now;
        // With nextSequence at 5, jobs 0 to 4 may run now; one posted by a running job gets 5 and
        // waits, even with no delay.
        batchLimit = nextSequence;
        if (!HasBatchJob())
            return;
    }
    wake.notify_all();
}

void AdNetworkThread::FinishBatch()
{
    std::unique_lock lock(mutex);
    batchDone.wait(lock, [this] { return stopping || (!running && !HasBatchJob()); });
}

bool AdNetworkThread::HasBatchJob() const
{
    return !jobs.empty() && jobs.top().due <= clock && jobs.top().sequence < batchLimit;
}

void AdNetworkThread::Work()
{
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return stopping || HasBatchJob(); });
        if (stopping)
            return;
        Job job = jobs.top().job;
        jobs.pop();
        // Set before the unlock, which lets the job itself call Post, so FinishBatch does not take
        // an emptied queue for a finished batch.
        running = true;
        lock.unlock();
        try {
            job();
        } catch (const std::exception& error) {
            Log::Error(std::string("[AdNetwork] a job failed: ") + error.what());
        }
        lock.lock();
        running = false;
        if (!HasBatchJob())
            batchDone.notify_all();
    }
}
