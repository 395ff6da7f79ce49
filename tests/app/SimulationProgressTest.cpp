/*
 * Checks the progress bar's text and when it is written. The line is built by a static function
 * from counts and seconds, so exact strings can be compared without a clock; the drawing itself
 * goes to a string stream.
 */
#include "app/SimulationProgress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(SimulationProgressTest, TheLineTellsBattlesDoneRateAndTimeLeft)
{
    // For 12 of 30 in 3 s: 24 cells * 12 / 30 = 9.6, drawn as 9; 12 / 3 = 4.0 a second; 18 left /
    // 4.0 = 4.5, shown as 5 s. With no time passed, or nothing left to do, no time left is given.
    struct Case {
        int done, total;
        double seconds;
        const char* line;
    } cases[] = {
        {0, 30, 0, "[------------------------]    0/30 battles  0.0 a second"},
        {12, 30, 3, "[#########---------------]   12/30 battles  4.0 a second  5 s left"},
        {30, 30, 6, "[########################]   30/30 battles  5.0 a second"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SimulationProgress::Line(c.done, c.total, c.seconds), c.line);
}

TEST(SimulationProgressTest, NothingIsWrittenWhenNotShownAndTheBarGoesOffItsLine)
{
    std::ostringstream hidden;
    SimulationProgress quiet(hidden, 3, false);
    for (int i = 0; i < 3; ++i)
        quiet.BattleDone();
    quiet.Clear();
    EXPECT_TRUE(hidden.str().empty());

    std::ostringstream shown;
    SimulationProgress bar(shown, 2, true);
    bar.BattleDone();
    EXPECT_NE(shown.str().find("1/2 battles"), std::string::npos) << shown.str();
    bar.Clear();
    bar.BattleDone(); // the last battle always draws, however soon
    EXPECT_NE(shown.str().find("2/2 battles"), std::string::npos) << shown.str();
    bar.Clear();
    // Back to the start of the line, then erase to its end.
    EXPECT_TRUE(shown.str().ends_with("\r\x1b[K"));
}

}
