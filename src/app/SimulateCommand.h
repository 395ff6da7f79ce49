#pragma once
#include "app/SimulateCommandLine.h"

#include <iosfwd>
#include <vector>

// "territories simulate": plays the asked battles and prints one JSON line per battle and a
// summary line.
class SimulateCommand {
public:
    // showProgress: draw the progress bar on `errors` (main asks for it when that is a terminal).
    static int Run(const SimulateOptions& options, std::ostream& out, std::ostream& errors, bool showProgress = false);

private:
    // The battles one bot plays: every level (or PvP match) the options ask for, seeds in a row.
    static std::vector<BattleSimulation::Setup> BattlesOf(const SimulateOptions& options, BattleSimulation::Bot bot);
};
