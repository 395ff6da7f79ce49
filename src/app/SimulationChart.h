#pragma once
#include "scenes/simulation/SimulationReport.h"

#include <string>
#include <utility>
#include <vector>

// The chart of "simulate --chart": per level, the win rate with its 95 % interval and the median
// battle length, one line per bot.
class SimulationChart {
public:
    using BotReport = std::pair<std::string, SimulationReport>; // the bot's name and its battles

    static std::string Svg(const std::vector<BotReport>& reports, bool pvp);
};
