/*
 * Gathers battle outcomes by level and turns each group into win, length and timeout figures. Add
 * files an outcome under its level; FiguresOf does the arithmetic for one group, and Levels,
 * WriteJsonLines and WriteTable all go through it, so their numbers agree. A group exists only
 * once a battle was added to it, which keeps the divisions by the number of battles valid.
 */
#include "scenes/simulation/SimulationReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

namespace {

// The 95 % Wilson score interval: sound at 0 and at all wins, where the normal one is not.
void WilsonInterval(int wins, int battles, double& low, double& high)
{
    // The normal quantile for a two-sided 95 %. Ten wins in ten battles give about 0.72 to 1, not
    // a bare 1 to 1. The number of battles must be above zero.
    constexpr double z = 1.959964;
    const double n = battles, p = wins / n, z2 = z * z;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = z / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    low = std::max(0.0, centre - half);
    high = std::min(1.0, centre + half);
}

// Takes a copy because it sorts. An even count averages the middle two: 3, 9, 5, 7 gives (5 + 7) /
// 2 = 6. The list must not be empty.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The text is cut at 31 characters; the format must take exactly one double.
std::string Format(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}

// The level is the only key, so campaign and PvP battles with the same number would share a group.
void SimulationReport::Add(const BattleSimulation::Outcome& outcome) { outcomes[outcome.level].push_back(outcome); }

SimulationReport::LevelFigures SimulationReport::FiguresOf(int level,
                                                           const std::vector<BattleSimulation::Outcome>& battles)
{
    LevelFigures figures;
    figures.level = level;
    figures.battles = static_cast<int>(battles.size());
    std::vector<double> seconds;
    for (const BattleSimulation::Outcome& outcome : battles) {
        // The comparison adds 1 or 0. A timeout is not a win but still counts among the battles,
        // so it lowers the win rate.
        figures.playerWins += outcome.winner == "player";
        figures.timeouts += outcome.winner == "timeout";
        seconds.push_back(outcome.seconds);
    }
    WilsonInterval(figures.playerWins, figures.battles, figures.winRateLow, figures.winRateHigh);
    figures.medianSeconds = Median(std::move(seconds));
    return figures;
}

std::vector<SimulationReport::LevelFigures> SimulationReport::Levels() const
{
    // The map keeps the levels in ascending order.
    std::vector<LevelFigures> levels;
    for (const auto& [level, battles] : outcomes)
        levels.push_back(FiguresOf(level, battles));
    return levels;
}

void SimulationReport::WriteJsonLines(std::ostream& out, bool pvp) const
{
    for (const LevelFigures& f : Levels())
        out << "{\"level_summary\":true,\"mode\":\"" << (pvp ? "pvp" : "campaign") << "\",\"level\":" << f.level
            << ",\"battles\":" << f.battles << ",\"player_wins\":" << f.playerWins
            << ",\"win_rate\":" << Format("%.3f", static_cast<double>(f.playerWins) / f.battles)
            << ",\"win_rate_low\":" << Format("%.3f", f.winRateLow)
            << ",\"win_rate_high\":" << Format("%.3f", f.winRateHigh)
            << ",\"median_seconds\":" << Format("%.2f", f.medianSeconds)
            << ",\"timeout_share\":" << Format("%.3f", static_cast<double>(f.timeouts) / f.battles) << "}\n";
}

void SimulationReport::WriteTable(std::ostream& out, const SimulationReport* upgraded) const
{
    // Without battles the "all" row would have no median and would divide by zero.
    if (outcomes.empty())
        return;
    auto percent = [](double share) { return Format("%3.0f%%", 100 * share); };
    auto wins = [](const LevelFigures& f) { return std::to_string(f.playerWins) + "/" + std::to_string(f.battles); };
    auto row = [&](const std::string& name, const LevelFigures& f, const LevelFigures* with) {
        char line[160];
        std::snprintf(line, sizeof line, "%5s %7s %9s  %4s - %4s %9.1f %9s", name.c_str(), wins(f).c_str(),
                      percent(static_cast<double>(f.playerWins) / f.battles).c_str(), percent(f.winRateLow).c_str(),
                      percent(f.winRateHigh).c_str(), f.medianSeconds,
                      percent(static_cast<double>(f.timeouts) / f.battles).c_str());
        out << line;
        // The comparison columns are simply left off when the upgraded series has no battles at
        // this level.
        if (with) {
            std::snprintf(line, sizeof line, " %9s %9.1f", wins(*with).c_str(), with->medianSeconds);
            out << line;
        }
        out << "\n";
    };
    out << "level    wins  win rate  95% interval  median s  timeouts" << (upgraded ? "  upgraded  median s" : "")
        << "\n";
    std::vector<BattleSimulation::Outcome> all, allUpgraded;
    for (const auto& [level, battles] : outcomes) {
        std::optional<LevelFigures> with;
        if (upgraded)
            if (const auto found = upgraded->outcomes.find(level); found != upgraded->outcomes.end()) {
                with = FiguresOf(level, found->second);
                // Only levels that this report has too are pooled, so the last row compares no
                // level that is missing here.
                allUpgraded.insert(allUpgraded.end(), found->second.begin(), found->second.end());
            }
        row(std::to_string(level), FiguresOf(level, battles), with ? &*with : nullptr);
        // The last row is worked out from the pooled battles, not from the levels' figures: a
        // level with 30 battles weighs three times one with 10, and the median is a true one.
        all.insert(all.end(), battles.begin(), battles.end());
    }
    // Level 0 is only a filler here, as the row prints its name instead.
    const std::optional<LevelFigures> allWith =
        allUpgraded.empty() ? std::nullopt : std::optional<LevelFigures>(FiguresOf(0, allUpgraded));
    row("all", FiguresOf(0, all), allWith ? &*allWith : nullptr);
}
