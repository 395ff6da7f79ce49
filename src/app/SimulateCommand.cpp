#include "app/SimulateCommand.h"

#include "app/ParallelBattles.h"
#include "scenes/simulation/SimulationReport.h"
#include "world/WorldDataError.h"
#include "world/WorldDataLoader.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <ostream>
#include <thread>
#include <vector>

namespace {

std::string Seconds(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string JsonList(const std::vector<int>& values)
{
    std::string list = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        list.append(i ? "," : "").append(std::to_string(values[i]));
    return list + "]";
}

}

int SimulateCommand::Run(const SimulateOptions& options, std::ostream& out, std::ostream& errors)
{
    WorldData data;
    try {
        data = WorldDataLoader::Load(options.worldFolder);
    } catch (const WorldDataError& error) {
        errors << "territories simulate: the world data cannot be loaded: " << error.what() << "\n";
        return 1;
    }
    BattleSimulation::Setup setup;
    setup.pvp = options.pvp;
    setup.league = options.league;
    setup.pvpWins = options.pvpWins.value_or(BattleSimulation::FewestWinsToReach(options.league));
    setup.bot = options.player;
    setup.fixedDt = options.fixedDt;
    setup.timeLimitSeconds = options.timeLimitSeconds;
    std::vector<BattleSimulation::Setup> battles;
    std::uint32_t seed = options.seed;
    if (options.pvp) {
        for (int run = 0; run < options.runs; ++run) {
            setup.seed = seed++;
            battles.push_back(setup);
        }
    } else {
        for (int level = options.firstLevel; level <= options.lastLevel; ++level)
            for (int run = 0; run < options.runs; ++run) {
                setup.level = level;
                setup.seed = seed++;
                battles.push_back(setup);
            }
    }

    SimulationReport report;
    const bool table = options.format == SimulateOptions::Format::Table;
    int playerWins = 0, enemyWins = 0, timeouts = 0;
    auto reportBattle = [&](const BattleSimulation::Setup& battle, const BattleSimulation::Outcome& outcome) {
        report.Add(outcome);
        if (!table) {
            out << "{\"mode\":\"" << (battle.pvp ? "pvp" : "campaign") << "\",\"level\":" << outcome.level
                << ",\"seed\":" << battle.seed << ",\"winner\":\"" << outcome.winner
                << "\",\"seconds\":" << Seconds(outcome.seconds) << ",\"frames\":" << outcome.frames
                << ",\"units_sent\":" << outcome.unitsSent << ",\"kills\":" << outcome.kills;
            if (battle.pvp)
                out << ",\"opponent_levels\":" << JsonList(outcome.opponentLevels);
            out << "}\n";
        }
        playerWins += outcome.winner == "player";
        enemyWins += outcome.winner == "enemy";
        timeouts += outcome.winner == "timeout";
    };
    const int jobs =
        options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    try {
        ParallelBattles::Play(data, battles, jobs, reportBattle);
    } catch (const std::exception& error) {
        errors << "territories simulate: " << error.what() << "\n";
        return 1;
    }
    if (table) {
        report.WriteTable(out);
        return 0;
    }
    report.WriteJsonLines(out, options.pvp);
    out << "{\"summary\":true,\"player\":\"" << NameOf(options.player) << "\",\"battles\":" << battles.size()
        << ",\"player_wins\":" << playerWins << ",\"enemy_wins\":" << enemyWins << ",\"timeouts\":" << timeouts
        << "}\n";
    return 0;
}
