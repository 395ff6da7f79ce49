#pragma once
#include "scenes/simulation/BattleSimulation.h"

#include <iosfwd>
#include <map>
#include <vector>

// The curve of a series of simulated battles, level by level: how often the player won, how sure
// that figure is, how long battles took and how many ran out of time.
class SimulationReport {
public:
    struct LevelFigures {
        int level = 0;
        int battles = 0;
        int playerWins = 0;
        int timeouts = 0;
        double winRateLow = 0; // the 95 % Wilson interval of the win rate
        double winRateHigh = 0;
        double medianSeconds = 0;
    };

    void Add(const BattleSimulation::Outcome& outcome);
    std::vector<LevelFigures> Levels() const;

    // One JSON line per level, after the battles' own lines.
    void WriteJsonLines(std::ostream& out, bool pvp) const;
    // A table a designer reads at a glance, with a last row for all levels together. Given the
    // same battles played with the player's upgrades, two more columns compare them: their wins
    // and median length.
    void WriteTable(std::ostream& out, const SimulationReport* upgraded = nullptr) const;

private:
    static LevelFigures FiguresOf(int level, const std::vector<BattleSimulation::Outcome>& battles);

    std::map<int, std::vector<BattleSimulation::Outcome>> outcomes;
};
