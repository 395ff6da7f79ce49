/*
 * Counts finished battles and draws them as a text bar that overwrites itself on one terminal
 * line.
 */
#include "app/SimulationProgress.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace {

constexpr int BarWidth = 24;
constexpr auto RedrawEvery = std::chrono::milliseconds(100);

}

// A total of 0 hides the bar. The class declares start before lastDrawn, so it is already set when
// lastDrawn copies it.
SimulationProgress::SimulationProgress(std::ostream& out, int total, bool shown)
    : out(out), total(total), shown(shown && total > 0), start(std::chrono::steady_clock::now()), lastDrawn(start)
{
}

void SimulationProgress::BattleDone()
{
    ++done;
    if (!shown)
        return;
    const auto now = std::chrono::steady_clock::now();
    // After Clear nothing is drawn, so the next battle redraws at once, however recent the last
    // bar was.
    if (done < total && drawn && now - lastDrawn < RedrawEvery)
        return;
    lastDrawn = now;
    drawn = true;
    // \r and a clear to the line's end: each bar replaces the one before.
    out << '\r' << Line(done, total, std::chrono::duration<double>(now - start).count()) << "\x1b[K" << std::flush;
}

void SimulationProgress::Clear()
{
    if (shown && drawn)
        out << "\r\x1b[K" << std::flush;
    drawn = false;
}

std::string SimulationProgress::Line(int done, int total, double elapsedSeconds)
{
    // Rounded down: 12 of 30 battles fill 9 of the 24 cells.
    const int filled = total > 0 ? done * BarWidth / total : BarWidth;
    std::string line = "[" + std::string(filled, '#') + std::string(BarWidth - filled, '-') + "]";
    char figures[96];
    const double rate = elapsedSeconds > 0 ? done / elapsedSeconds : 0;
    std::snprintf(figures, sizeof figures, " %4d/%d battles  %.1f a second", done, total, rate);
    line += figures;
    // Rounded up: 20 battles left at 6 a second read 4 s.
    if (done < total && rate > 0)
        line += "  " + std::to_string(static_cast<long>(std::ceil((total - done) / rate))) + " s left";
    return line;
}
