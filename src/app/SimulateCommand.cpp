/*
 * Plays the battles asked for on the command line, one bot after the other, and writes the
 * outcomes as JSON lines or as tables. For each bot the list from BattlesOf goes to
 * ParallelBattles, whose callback feeds the report, the win counters, the timeline pictures and
 * the progress bar. A table of upgraded battles takes a second pass without the upgrades. The
 * reports are kept until the last bot is done, because the chart shows all bots together.
 */
#include "app/SimulateCommand.h"

#include "app/ParallelBattles.h"
#include "app/SimulationChart.h"
#include "app/SimulationProgress.h"
#include "replay/TimelineChart.h"
#include "scenes/simulation/SimulationReport.h"
#include "world/WorldDataError.h"
#include "world/WorldDataLoader.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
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
    // The comma goes before each value but the first: 3 and 5 become [3,5], and no values give [].
    std::string list = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        list.append(i ? "," : "").append(std::to_string(values[i]));
    return list + "]";
}

}

// Fills one setup with what the battles share, then copies it once per battle with the next seed.
// Levels 2 to 3 with two runs and first seed 1 give level 2 with seeds 1 and 2, then level 3 with
// seeds 3 and 4. Only the bot field depends on the bot, so all bots meet the same battles.
std::vector<BattleSimulation::Setup> SimulateCommand::BattlesOf(const SimulateOptions& options,
                                                                BattleSimulation::Bot bot)
{
    BattleSimulation::Setup setup;
    setup.pvp = options.pvp;
    setup.league = options.league;
    setup.pvpWins = options.pvpWins.value_or(BattleSimulation::FewestWinsToReach(options.league));
    setup.bot = bot;
    setup.upgrades = options.upgrades;
    setup.fixedDt = options.fixedDt;
    setup.timeLimitSeconds = options.timeLimitSeconds;
    setup.timeline = options.timelineFolder.has_value();
    std::vector<BattleSimulation::Setup> battles;
    // Unsigned, so counting past 4294967295 carries on at 0.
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
    return battles;
}

int SimulateCommand::Run(const SimulateOptions& options, std::ostream& out, std::ostream& errors, bool showProgress)
{
    WorldData data;
    try {
        data = WorldDataLoader::Load(options.worldFolder);
    } catch (const WorldDataError& error) {
        errors << "territories simulate: the world data cannot be loaded: " << error.what() << "\n";
        return 1;
    }
    const bool table = options.format == SimulateOptions::Format::Table;
    // A table of upgraded battles has the same battles without the upgrades beside them.
    const bool compare = table && options.upgrades > 0;
    // Only the list's size is used here, and it is the same for whichever bot is asked; front()
    // needs at least one player. Two bots with 10 battles each make a total of 20, or 40 when the
    // comparison doubles them.
    const std::size_t battlesPerBot = BattlesOf(options, options.players.front()).size() * (compare ? 2 : 1);
    SimulationProgress progress(errors, static_cast<int>(battlesPerBot * options.players.size()), showProgress);
    // hardware_concurrency may return 0 when the number of cores is unknown; max turns that into
    // one job.
    const int jobs =
        options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<SimulationChart::BotReport> reports;
    for (BattleSimulation::Bot bot : options.players) {
        const std::vector<BattleSimulation::Setup> battles = BattlesOf(options, bot);
        SimulationReport report;
        int playerWins = 0, enemyWins = 0, timeouts = 0;
        // Captures by reference, so both passes below can share it: it adds to whatever the report
        // variable holds at that moment.
        auto reportBattle = [&](const BattleSimulation::Setup& battle, const BattleSimulation::Outcome& outcome) {
            report.Add(outcome);
            if (options.timelineFolder && outcome.timeline) {
                // With an error code create_directories does not throw; a folder that could not be
                // made shows up when the picture is saved.
                std::error_code code;
                std::filesystem::create_directories(*options.timelineFolder, code);
                const std::filesystem::path file =
                    std::filesystem::path(*options.timelineFolder) /
                    ((battle.pvp ? "pvp-" : "campaign-") + std::to_string(outcome.level) + "-" +
                     std::to_string(battle.seed) + ".png");
                const std::string error = TimelineChart::Draw(*outcome.timeline).SavePng(file);
                // Thrown so that the catch below prints it and ends the run with code 1.
                if (!error.empty())
                    throw std::runtime_error("cannot write the timeline '" + file.string() + "': " + error);
            }
            if (!table) {
                // The bar may stand on the same terminal as the output, so it has to go before the
                // line is written.
                progress.Clear();
                out << "{\"mode\":\"" << (battle.pvp ? "pvp" : "campaign") << "\",\"level\":" << outcome.level
                    << ",\"seed\":" << battle.seed << ",\"winner\":\"" << outcome.winner
                    << "\",\"seconds\":" << Seconds(outcome.seconds) << ",\"frames\":" << outcome.frames
                    << ",\"units_sent\":" << outcome.unitsSent << ",\"kills\":" << outcome.kills;
                if (battle.pvp)
                    out << ",\"opponent_levels\":" << JsonList(outcome.opponentLevels);
                out << "}\n";
            }
            // Each comparison adds 1 or 0. The counters are printed only in the JSON summary, so
            // it does not matter that both passes of a compared table add to them.
            playerWins += outcome.winner == "player";
            enemyWins += outcome.winner == "enemy";
            timeouts += outcome.winner == "timeout";
            progress.BattleDone();
        };
        SimulationReport upgraded;
        try {
            ParallelBattles::Play(data, battles, jobs, reportBattle);
            if (compare) {
                // Puts the finished upgraded pass aside and leaves an empty report for the plain
                // pass to fill.
                std::swap(report, upgraded);
                std::vector<BattleSimulation::Setup> plain = battles;
                // The copies keep their levels and seeds, so the two passes differ in nothing but
                // the upgrades.
                for (BattleSimulation::Setup& battle : plain)
                    battle.upgrades = 0;
                ParallelBattles::Play(data, plain, jobs, reportBattle);
            }
        } catch (const std::exception& error) {
            progress.Clear();
            errors << "territories simulate: " << error.what() << "\n";
            return 1;
        }
        progress.Clear();
        if (table) {
            // When comparing, the report holds the plain pass by now, and the upgraded one is
            // passed beside it.
            report.WriteTable(out, compare ? &upgraded : nullptr);
        } else {
            report.WriteJsonLines(out, options.pvp);
            out << "{\"summary\":true,\"player\":\"" << NameOf(bot) << "\",\"battles\":" << battles.size()
                << ",\"player_wins\":" << playerWins << ",\"enemy_wins\":" << enemyWins << ",\"timeouts\":" << timeouts
                << "}\n";
        }
        reports.emplace_back(NameOf(bot), std::move(report));
    }
    progress.Clear();
    if (options.chartFile) {
        std::ofstream chart(*options.chartFile, std::ios::binary);
        chart << SimulationChart::Svg(reports, options.pvp);
        // Flushing first brings buffered write errors to light; a file that could not be opened
        // ends up here too.
        if (!chart.flush()) {
            errors << "territories simulate: cannot write the chart '" << *options.chartFile << "'\n";
            return 1;
        }
    }
    return 0;
}
