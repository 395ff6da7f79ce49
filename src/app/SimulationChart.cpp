/*
 * Turns each bot's figures per level into one line in each of two panels, win rate and median
 * battle length, and renders both as one SVG text.
 */
#include "app/SimulationChart.h"

#include "common/SvgChart.h"

std::string SimulationChart::Svg(const std::vector<BotReport>& reports, bool pvp)
{
    SvgChart::Panel wins{"Win rate with its 95 % interval", pvp ? "league" : "level", "share of battles won", {}};
    wins.fixedY = true;
    SvgChart::Panel lengths{"Median battle length", wins.xLabel, "seconds", {}};
    for (const auto& [bot, report] : reports) {
        SvgChart::Series rates{bot, {}, true};
        SvgChart::Series seconds{bot, {}, false};
        for (const SimulationReport::LevelFigures& level : report.Levels()) {
            // The cast makes this a floating-point division: 3 wins in 4 battles give 0.75.
            const double rate = static_cast<double>(level.playerWins) / level.battles;
            rates.points.push_back({double(level.level), rate, level.winRateLow, level.winRateHigh});
            // Only two values, as no interval is drawn for the median.
            seconds.points.push_back({double(level.level), level.medianSeconds});
        }
        wins.series.push_back(std::move(rates));
        lengths.series.push_back(std::move(seconds));
    }
    return SvgChart::Render(pvp ? "Simulated PvP matches" : "Simulated campaign", {wins, lengths});
}
