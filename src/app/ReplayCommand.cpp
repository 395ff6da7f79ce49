/*
 * Plays a recorded battle again, either in the window or without one. Both ways load the file
 * first and end with code 1 and the error text when that fails. Watch then hands the replay to the
 * game app and returns its exit code, while Run simulates it on freshly loaded world data,
 * compares the end state with the recorded one and can draw a timeline.
 */
#include "app/ReplayCommand.h"

#include "app/ConsoleError.h"
#include "app/GameApp.h"
#include "engine/core/GameDataFolder.h"
#include "engine/platform/TempFolder.h"
#include "replay/ReplayArchive.h"
#include "replay/TimelineChart.h"
#include "scenes/simulation/BattleSimulation.h"
#include "world/WorldDataError.h"
#include "world/WorldDataLoader.h"

#include <cinttypes>
#include <cstdio>

namespace {

std::string Hex(std::uint64_t hash)
{
    // Sixteen digits and the terminating null. Leading zeros are kept, so 255 becomes
    // 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}

}

int ReplayCommand::Watch(LaunchOptions options)
{
    Replay replay;
    if (auto error = ReplayArchive::Load(*options.replay, replay)) {
        ConsoleError::Print(*error);
        return 1;
    }
    const TempFolder scratch("territories-watch");
    // The scratch folder is declared before the app is made and so outlives it.
    options.dataDir = scratch.path();
    return GameApp(std::move(options), std::move(replay)).Run();
}

int ReplayCommand::Run(const std::filesystem::path& file, const std::optional<std::filesystem::path>& timeline,
                       std::ostream& out, std::ostream& errors)
{
    Replay replay;
    if (auto error = ReplayArchive::Load(file, replay)) {
        errors << "territories: " << *error << "\n";
        return 1;
    }
    WorldData data;
    try {
        data = WorldDataLoader::Load(GameDataFolder::Path() / "world");
    } catch (const WorldDataError& error) {
        errors << "territories: the world data cannot be loaded: " << error.what() << "\n";
        return 1;
    }
    const TempFolder saves("territories-replay");
    BattleSimulation::Setup setup;
    // The setup holds only a pointer, so the replay has to stay alive until Play returns.
    setup.replay = &replay;
    setup.timeline = timeline.has_value();
    const BattleSimulation::Outcome outcome = BattleSimulation(data, saves.path()).Play(setup);
    if (!outcome.replayed) {
        errors << "territories: the replay did not reach its end (" << replay.steps << " steps recorded)\n";
        return 1;
    }
    const ReplayEnd& end = *outcome.replayed;
    // All three must agree: an equal hash with another step count or result still counts as a
    // mismatch.
    const bool same = end.hash == replay.hash && end.steps == replay.steps && end.result == replay.result;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", end.steps * double(replay.step));
    // Campaign levels are printed from 1, so a recorded level 0 reads "campaign level 1"; arena
    // levels are printed as recorded.
    out << (replay.pvp ? "pvp arena " : "campaign level ") << replay.level + (replay.pvp ? 0 : 1) << ": " << end.result
        << " after " << end.steps << " steps (" << seconds << " s), " << replay.orders.size() << " orders, hash "
        << Hex(end.hash) << (same ? " matches the recording\n" : " does NOT match the recording's ");
    // Completes the line left open above with the recorded figures.
    if (!same)
        out << replay.result << " after " << replay.steps << " steps, hash " << Hex(replay.hash) << "\n";
    if (timeline && outcome.timeline) {
        const StrengthTimeline& drawn = *outcome.timeline;
        out << "timeline: " << drawn.unitsSent << " units sent, " << drawn.areasTaken << " areas taken, "
            << drawn.captures.size() << " changes of hands\n";
        const std::string error = TimelineChart::Draw(drawn).SavePng(*timeline);
        // A timeline that cannot be written gives code 1 even when the hashes match.
        if (!error.empty()) {
            errors << "territories: cannot write the timeline '" << timeline->string() << "': " << error << "\n";
            return 1;
        }
    }
    return same ? 0 : 1;
}
