#include "app/SimulateCommand.h"

#include "scenes/simulation/SimulationReport.h"
#include "engine/platform/TempFolder.h"
#include "scenes/simulation/BattleSimulation.h"
#include "world/WorldDataError.h"
#include "world/WorldDataLoader.h"

#include <cstdio>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace {

std::string Seconds(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}

int SimulateCommand::Run(const SimulateOptions& options, std::ostream& out, std::ostream& errors)
{
    WorldData data;
    try {
        data = WorldDataLoader::Load(TERRITORIES_DATA_DIR "/world");
    } catch (const WorldDataError& error) {
        errors << "territories simulate: the world data cannot be loaded: " << error.what() << "\n";
        return 1;
    }
    std::optional<TempFolder> saves;
    try {
        saves.emplace("territories-simulate");
    } catch (const std::runtime_error& error) {
        errors << "territories simulate: " << error.what() << "\n";
        return 1;
    }

    BattleSimulation simulation(data, saves->path());
    SimulationReport report;
    const bool table = options.format == SimulateOptions::Format::Table;
    int battles = 0, playerWins = 0, enemyWins = 0, timeouts = 0;
    auto play = [&](BattleSimulation::Setup setup) {
        const BattleSimulation::Outcome outcome = simulation.Play(setup);
        report.Add(outcome);
        if (!table) {
            out << "{\"mode\":\"" << (setup.pvp ? "pvp" : "campaign") << "\",\"level\":" << outcome.level
                << ",\"seed\":" << setup.seed << ",\"winner\":\"" << outcome.winner
                << "\",\"seconds\":" << Seconds(outcome.seconds) << ",\"frames\":" << outcome.frames
                << ",\"units_sent\":" << outcome.unitsSent << ",\"kills\":" << outcome.kills << "}\n";
        }
        ++battles;
        playerWins += outcome.winner == "player";
        enemyWins += outcome.winner == "enemy";
        timeouts += outcome.winner == "timeout";
    };

    BattleSimulation::Setup setup;
    setup.pvp = options.pvp;
    setup.league = options.league;
    setup.bot = options.player;
    setup.fixedDt = options.fixedDt;
    setup.timeLimitSeconds = options.timeLimitSeconds;
    std::uint32_t seed = options.seed;
    if (options.pvp) {
        for (int run = 0; run < options.runs; ++run) {
            setup.seed = seed++;
            play(setup);
        }
    } else {
        for (int level = options.firstLevel; level <= options.lastLevel; ++level)
            for (int run = 0; run < options.runs; ++run) {
                setup.level = level;
                setup.seed = seed++;
                play(setup);
            }
    }
    if (table) {
        report.WriteTable(out);
        return 0;
    }
    report.WriteJsonLines(out, options.pvp);
    out << "{\"summary\":true,\"player\":\"" << NameOf(options.player)
        << "\",\"battles\":" << battles << ",\"player_wins\":" << playerWins << ",\"enemy_wins\":" << enemyWins
        << ",\"timeouts\":" << timeouts << "}\n";
    return 0;
}
