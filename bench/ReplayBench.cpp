// Replays: how fast a battle plays back headless from its file, and how large the file is per
// minute of battle. Each campaign level is played once by the strong bot and recorded; the
// benchmark plays the recordings back (from their text, as --headless --replay does).
#include "engine/platform/TempFolder.h"
#include "replay/ReplayFormat.h"
#include "scenes/simulation/BattleSimulation.h"
#include "world/WorldDataLoader.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Both totals cover exactly the battles in files, so dividing one by the other gives an average
// weighted by battle length.
struct Recorded {
    std::vector<std::string> files;
    double battleMinutes = 0;
    std::size_t bytes = 0;
};

const WorldData& Data()
{
    static const WorldData data = WorldDataLoader::Load(std::filesystem::path(TERRITORIES_DATA_DIR) / "world");
    return data;
}

const Recorded& Recordings()
{
    // A function-local static, so the battles are played once, on the first call. The benchmark
    // library may enter the benchmark function several times while it settles the iteration count,
    // and later entries reuse the same texts.
    static const Recorded recorded = [] {
        Recorded made;
        const TempFolder saves("territories-replay-bench");
        const BattleSimulation simulation(Data(), saves.path());
        for (int level = 0; level <= 25; ++level) {
            BattleSimulation::Setup setup;
            setup.level = level;
            // Fixed seeds from 100 for level 0 to 125 for level 25 give every run of the benchmark
            // the same set-ups.
            setup.seed = 100 + level;
            setup.bot = BattleSimulation::Bot::Strong;
            setup.record = true;
            setup.fixedDt = 1.0f / 60.0f;
            const BattleSimulation::Outcome outcome = simulation.Play(setup);
            // A battle without a recording adds to neither the list nor the totals, so there may
            // be fewer than 26 texts.
            if (!outcome.recorded)
                continue;
            made.files.push_back(ReplayFormat::Write(*outcome.recorded));
            made.bytes += made.files.back().size();
            // Steps times seconds per step, in minutes: 3600 steps of 1/60 s make one minute.
            made.battleMinutes += outcome.recorded->steps * double(outcome.recorded->step) / 60.0;
        }
        return made;
    }();
    return recorded;
}

void BM_ReplayPlayback(benchmark::State& state)
{
    // Fetched ahead of the timed loop, so making the recordings is not measured; parsing the text
    // inside the loop is.
    const Recorded& recorded = Recordings();
    const TempFolder saves("territories-replay-bench");
    const BattleSimulation simulation(Data(), saves.path());
    std::size_t next = 0, battles = 0;
    for (auto _ : state) {
        Replay replay;
        ReplayFormat::Read(recorded.files[next], replay);
        next = (next + 1) % recorded.files.size();
        BattleSimulation::Setup setup;
        // The set-up only points at the replay, which therefore has to live until Play returns.
        setup.replay = &replay;
        benchmark::DoNotOptimize(simulation.Play(setup));
        ++battles;
    }
    state.counters["battles_per_s"] = benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kIsRate);
    state.counters["bytes_per_battle_minute"] = recorded.bytes / recorded.battleMinutes;
    state.counters["battle_minutes_each"] = recorded.battleMinutes / recorded.files.size();
}
BENCHMARK(BM_ReplayPlayback)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}
