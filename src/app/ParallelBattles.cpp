/*
 * Spreads a list of battles over worker threads while the calling thread reports the outcomes in
 * list order. Workers draw the next index from a shared atomic counter and store an outcome or an
 * exception in the slot of that index; the caller waits on the slots in turn. The mutex guards the
 * slots, and the report callback runs on the calling thread alone.
 */
#include "app/ParallelBattles.h"

#include "engine/platform/TempFolder.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

struct Result {
    std::optional<BattleSimulation::Outcome> outcome;
    std::exception_ptr error;
    bool done = false;
};

}

void ParallelBattles::Play(const WorldData& data, const std::vector<BattleSimulation::Setup>& battles, int jobs,
                           const Report& report)
{
    // At least one thread, and no more than there are battles: 8 jobs for 3 battles make 3
    // threads.
    const std::size_t threads = std::max<std::size_t>(1, std::min<std::size_t>(jobs, battles.size()));
    std::vector<std::unique_ptr<TempFolder>> saves;
    for (std::size_t i = 0; i < threads; ++i)
        saves.push_back(std::make_unique<TempFolder>("territories-simulate"));

    std::vector<Result> results(battles.size());
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable finished;
    auto work = [&](const std::filesystem::path& saveFolder) {
        const BattleSimulation simulation(data, saveFolder);
        // A set stop flag keeps new battles from starting; one already being played runs to its
        // end.
        for (std::size_t i = next++; i < battles.size() && !stop; i = next++) {
            Result result;
            try {
                result.outcome = simulation.Play(battles[i]);
            } catch (...) {
                // An exception that left the thread's function would terminate the program, so it
                // travels to the caller in the slot.
                result.error = std::current_exception();
            }
            result.done = true;
            const std::lock_guard lock(mutex);
            results[i] = std::move(result);
            finished.notify_all();
        }
    };

    // Declared after everything the workers use, so that leaving early joins them first.
    std::vector<std::jthread> workers;
    for (std::size_t t = 0; t < threads; ++t)
        workers.emplace_back(work, saves[t]->path());

    for (std::size_t i = 0; i < battles.size(); ++i) {
        std::unique_lock lock(mutex);
        finished.wait(lock, [&] { return results[i].done; });
        Result result = std::move(results[i]);
        // Released before the report, so that slow output does not keep workers from storing
        // results.
        lock.unlock();
        if (result.error) {
            // Unwinding joins the workers; without the flag they would first play the rest of the
            // list.
            stop = true;
            std::rethrow_exception(result.error);
        }
        report(battles[i], *result.outcome);
    }
}
