#pragma once
#include <optional>
#include <string>
#include <vector>

// What the window's frames cost, summed up once per period for the log (the FrameStatsSeconds
// setting): frames a second, the time of a frame's update and drawing (median, 99th percentile,
// worst) and how many of the world's renderers a frame drew over the kept map (most, and the
// median). The time a frame then waits for the next one's turn is not counted as work.
class FrameStats {
public:
    explicit FrameStats(double periodSeconds) : period(periodSeconds) { }

    // One frame: when it started (any steady clock, in seconds), how long its update and its
    // drawing took and how many renderers it drew. Returns the line for the log once a period has
    // passed since the first frame of the period; that frame starts the next one.
    std::optional<std::string> Add(double startSeconds, double updateSeconds, double drawSeconds,
                                   std::size_t renderers);

private:
    struct Frame {
        double update;
        double draw;
        double renderers;
    };
    std::string Report(double elapsed) const;

    double period;
    double periodStart = 0;
    std::vector<Frame> frames;
};
