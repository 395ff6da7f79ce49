#pragma once
#include "app/SimulateCommandLine.h"

#include <iosfwd>

// "territories simulate": plays the asked battles and prints one JSON line per battle and a
// summary line.
class SimulateCommand {
public:
    static int Run(const SimulateOptions& options, std::ostream& out, std::ostream& errors);
};
