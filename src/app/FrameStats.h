#pragma once
#include <optional>
#include <string>
#include <vector>

// What the window's frames cost, summed up once per period for the log (the FrameStatsSeconds
// setting): frames a second, the time of a frame's update and drawing (median, 99th percentile,
// worst), the time it took to reach the screen (median) and how many of the world's renderers it
// drew over the kept map (most, and the median). Reaching the screen includes the wait for the
// display's refresh, and is not counted as work, nor is the wait for the next frame's turn.
class FrameStats {
public:
    explicit FrameStats(double periodSeconds) : period(periodSeconds) { }

    // The value below which the given share of the values lie (nearest rank); 0 of none.
    static double Percentile(std::vector<double> values, double share);

    struct Frame {
        double start; // any steady clock, in seconds
        double update; // seconds, as the next three
        double draw;
        double present; // reaching the screen
        std::size_t renderers;
    };
    // Returns the line for the log once a period has passed since the first frame of the period;
    // that frame starts the next one.
    std::optional<std::string> Add(const Frame& frame);

private:
    std::string Report(double elapsed) const;

    double period;
    double periodStart = 0;
    std::vector<Frame> frames;
};
