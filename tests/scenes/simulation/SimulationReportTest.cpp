/*
 * Checks the figures a SimulationReport draws from battle outcomes made up by hand, so no battle
 * is played. Battle builds one outcome, ReportOf fills a report with a given number of wins, and
 * the tests compare the win-rate intervals, the JSON lines and the table with worked values.
 */
#include "scenes/simulation/SimulationReport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

BattleSimulation::Outcome Battle(int level, const char* winner, double seconds)
{
    BattleSimulation::Outcome outcome;
    outcome.level = level;
    outcome.winner = winner;
    outcome.seconds = seconds;
    return outcome;
}

// The first wins battles go to the player and the rest to the enemy, so wins must not exceed
// battles: 14 of 16 gives i = 0 to 13 to the player.
SimulationReport ReportOf(int level, int wins, int battles)
{
    SimulationReport report;
    for (int i = 0; i < battles; ++i)
        report.Add(Battle(level, i < wins ? "player" : "enemy", 60));
    return report;
}

TEST(SimulationReportTest, WinRateIntervalsStayInsideZeroToOneAtBothEnds)
{
    struct Case {
        int wins, battles;
        double low, high;
    };
    // These are 95% Wilson score intervals: for 0 of 16 the upper end is 3.84 / (16 + 3.84) =
    // 0.194, where the plain normal approximation would shrink to zero width.
    const Case cases[] = {
        {0, 16, 0.0, 0.194}, {16, 16, 0.806, 1.0}, {8, 16, 0.280, 0.720}, {14, 16, 0.640, 0.965}, {1, 3, 0.061, 0.792}};
    for (const Case& c : cases) {
        const SimulationReport::LevelFigures figures = ReportOf(4, c.wins, c.battles).Levels().at(0);
        EXPECT_NEAR(figures.winRateLow, c.low, 0.0005) << c.wins << "/" << c.battles;
        EXPECT_NEAR(figures.winRateHigh, c.high, 0.0005) << c.wins << "/" << c.battles;
    }
}

TEST(SimulationReportTest, EachLevelHasItsOwnMedianAndTimeoutShareInLineAndTable)
{
    // Added out of level order, yet the output must be sorted by level. Level 1 has an even count,
    // so its median is (40 + 80) / 2 = 60, with the timeout's 600 seconds counted among the four.
    SimulationReport report;
    report.Add(Battle(3, "player", 50));
    report.Add(Battle(1, "timeout", 600));
    report.Add(Battle(3, "enemy", 70));
    report.Add(Battle(1, "player", 40));
    report.Add(Battle(3, "player", 200));
    report.Add(Battle(1, "player", 80));
    report.Add(Battle(1, "enemy", 20));

    std::ostringstream lines;
    report.WriteJsonLines(lines, false);
    EXPECT_EQ(lines.str(), "{\"level_summary\":true,\"mode\":\"campaign\",\"level\":1,\"battles\":4,\"player_wins\":2,"
                           "\"win_rate\":0.500,\"win_rate_low\":0.150,\"win_rate_high\":0.850,\"median_seconds\":60.00,"
                           "\"timeout_share\":0.250}\n"
                           "{\"level_summary\":true,\"mode\":\"campaign\",\"level\":3,\"battles\":3,\"player_wins\":2,"
                           "\"win_rate\":0.667,\"win_rate_low\":0.208,\"win_rate_high\":0.939,\"median_seconds\":70.00,"
                           "\"timeout_share\":0.000}\n");

    std::ostringstream table;
    report.WriteTable(table);
    // The last row pools all seven battles instead of averaging the rows: the middle of 20, 40,
    // 50, 70, 80, 200, 600 is 70, and one timeout in seven is 14%.
    EXPECT_EQ(table.str(), "level    wins  win rate  95% interval  median s  timeouts\n"
                           "    1     2/4       50%   15% -  85%      60.0       25%\n"
                           "    3     2/3       67%   21% -  94%      70.0        0%\n"
                           "  all     4/7       57%   25% -  84%      70.0       14%\n");
}

}
