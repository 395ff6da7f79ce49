#include "app/FrameStats.h"

#include <gtest/gtest.h>

namespace {

// Feeds frames every `interval` seconds from `start`, each with the given update and draw times
// (one of them 30 ms slower, drawing 400 renderers instead of 100), until a report comes; `start`
// becomes the time of the frame that brought it.
std::string Play(FrameStats& stats, double& start, double interval, double update, double draw, int slowFrame = -1)
{
    for (int i = 0;; ++i) {
        const double at = start + i * interval;
        const bool slow = i == slowFrame;
        if (auto line = stats.Add(at, update + (slow ? 0.030 : 0.0), draw, slow ? 400 : 100)) {
            start = at;
            return *line;
        }
    }
}

}

TEST(FrameStats, ReportsEachPeriodsRateAndFrameTimes)
{
    FrameStats stats(5.0);
    double clock = 100.0;
    // 60 a second, one of them slow: it shows as the worst, not in the median.
    const std::string smooth = Play(stats, clock, 1.0 / 60.0, 0.001, 0.002, 10);
    EXPECT_NE(smooth.find("60.0 fps over 5.0 s (300 frames)"), std::string::npos) << smooth;
    EXPECT_NE(smooth.find("update + draw median 3.00 ms"), std::string::npos) << smooth;
    EXPECT_NE(smooth.find("worst 33.00 ms"), std::string::npos) << smooth;
    EXPECT_NE(smooth.find("update median 1.00 ms, draw median 2.00 ms"), std::string::npos) << smooth;
    EXPECT_NE(smooth.find("renderers drawn over the map up to 400, median 100"), std::string::npos) << smooth;
    // The frame that closed a period opens the next, which knows nothing of the one before.
    clock += 1.0 / 30.0;
    const std::string slow = Play(stats, clock, 1.0 / 30.0, 0.010, 0.020);
    EXPECT_NE(slow.find("30.0 fps over 5.0 s (150 frames)"), std::string::npos) << slow;
    EXPECT_NE(slow.find("median 30.00 ms"), std::string::npos) << slow;
    EXPECT_NE(slow.find("worst 30.00 ms"), std::string::npos) << slow;
}
