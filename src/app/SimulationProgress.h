#pragma once
#include <chrono>
#include <iosfwd>
#include <string>

// The bar "territories simulate" draws on standard error while it plays, when that is a terminal:
// battles done of all, battles a second, time left. Nothing at all when it is not shown.
class SimulationProgress {
public:
    SimulationProgress(std::ostream& out, int total, bool shown);

    // Redraws at most ten times a second, and always at the last battle.
    void BattleDone();
    // Takes the bar off its line, so that a line of the output can stand there; the next battle
    // draws it again below. The end of the run takes it off for good.
    void Clear();

    // "[########------------]  12/30 battles  4.1 a second  4 s left"
    static std::string Line(int done, int total, double elapsedSeconds);

private:
    std::ostream& out;
    int total;
    int done = 0;
    bool shown;
    bool drawn = false;
    std::chrono::steady_clock::time_point start;
    std::chrono::steady_clock::time_point lastDrawn;
};
