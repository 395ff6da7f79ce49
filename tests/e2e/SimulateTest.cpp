/*
 * Runs the program's simulate command through ProgramRun::Start and judges it by its exit status
 * and the text it prints: JSON lines for battles, levels and the whole run, or a table. The seed
 * is fixed, so outputs can be compared byte for byte: the same command twice, one job against
 * three, a bot alone against the same bot followed by another. BattlesAndSummary and
 * OpponentLevels cut an output down to the part a check needs.
 */
#include "e2e/ProgramRun.h"
#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(SimulateTest, SameCommandSameBattlesWithALineEachAndASummary)
{
    const std::string arguments = "simulate --level 0 --runs 2 --player greedy --seed 4";
    ProgramRun first = ProgramRun::Start(arguments);
    ASSERT_EQ(first.status, 0) << first.output;
    // A second process must print the same bytes, so nothing that changes from run to run, such as
    // a clock time, may appear in the output.
    EXPECT_EQ(first.output, ProgramRun::Start(arguments).output);
    EXPECT_NE(first.output.find("{\"mode\":\"campaign\",\"level\":0,\"seed\":4,\"winner\":\"player\""),
              std::string::npos)
        << first.output;
    // The battles of a level take consecutive seeds: with --seed 4 and --runs 2 they are 4 and 5.
    EXPECT_NE(first.output.find("\"seed\":5,"), std::string::npos);
    EXPECT_NE(first.output.find("{\"level_summary\":true,\"mode\":\"campaign\",\"level\":0,\"battles\":2,"),
              std::string::npos);
    EXPECT_NE(first.output.find("{\"summary\":true,\"player\":\"greedy\",\"battles\":2,"), std::string::npos);
}

// The battles' lines and the summary, without the figures reported per level.
std::string BattlesAndSummary(const std::string& output)
{
    std::istringstream lines(output);
    std::string kept, line;
    // The first key of a line decides: a level's figures begin with "level_summary" and are
    // dropped, though they hold a "mode" further on. getline takes the newline off, so it is put
    // back to match the text of a recorded file.
    while (std::getline(lines, line))
        if (line.starts_with("{\"mode\":") || line.starts_with("{\"summary\":"))
            kept += line + "\n";
    return kept;
}

// The campaign as recorded before the battle was made faster, on a copy of the world data of that
// day (see fixtures/campaign-before-tuning/README.md): the same battles, byte for byte, on any
// number of threads.
TEST(SimulateTest, TheCampaignPlaysAsRecordedOnAnyNumberOfThreads)
{
    const std::string fixture = std::string(TERRITORIES_TEST_DIR) + "/e2e/fixtures/campaign-before-tuning";
    std::ifstream file(fixture + "/simulate-greedy-0-25-seed1.txt");
    std::stringstream recorded;
    recorded << file.rdbuf();
    // A recording that can't be opened leaves this stream empty; stopping here tells that apart
    // from a campaign that plays differently, and before the long run starts.
    ASSERT_FALSE(recorded.str().empty());

    const std::string campaign = "simulate --levels 0-25 --player greedy --seed 1 --world " + fixture + "/world";
    ProgramRun parallel = ProgramRun::Start(campaign); // one job per core
    ASSERT_EQ(parallel.status, 0) << parallel.output;
    EXPECT_EQ(BattlesAndSummary(parallel.output), recorded.str());

    const std::string some = "simulate --levels 0-2 --runs 2 --player greedy --seed 9 --world " + fixture + "/world";
    ProgramRun one = ProgramRun::Start(some + " --jobs 1");
    ASSERT_EQ(one.status, 0) << one.output;
    // The whole output is compared here, level figures included: the six battles (three levels,
    // two runs each) must be printed in the same order whichever job ends first.
    EXPECT_EQ(one.output, ProgramRun::Start(some + " --jobs 3").output);
}

// Several bots play the same battles in turn, each as if alone, and the chart draws a line each.
TEST(SimulateTest, SeveralBotsPlayInTurnAndTheChartHasALineEach)
{
    TempFolder scratch("territories-e2e");
    const std::string chart = (scratch / "curve.svg").string();
    const ProgramRun alone = ProgramRun::Start("simulate --levels 0-1 --player greedy --seed 3");
    const ProgramRun both =
        ProgramRun::Start("simulate --levels 0-1 --player greedy --player idle --seed 3 --chart " + chart);
    ASSERT_EQ(both.status, 0) << both.output;
    // The first bot's part must equal its output when alone, byte for byte, so the second bot may
    // neither change its battles nor print before it has finished.
    EXPECT_TRUE(both.output.starts_with(alone.output)) << both.output;
    EXPECT_NE(both.output.find("{\"summary\":true,\"player\":\"idle\""), std::string::npos) << both.output;

    std::ifstream in(chart);
    std::stringstream svg;
    svg << in.rdbuf();
    std::string text = svg.str(), polyline = "<polyline";
    std::size_t lines = 0;
    // Going on from at + 1 finds the next tag, as two tags can't overlap. Two bots in two plots,
    // win rates and lengths, make four lines.
    for (std::size_t at = text.find(polyline); at != std::string::npos; at = text.find(polyline, at + 1))
        ++lines;
    EXPECT_EQ(lines, 4u) << "win rates and lengths, a line per bot";
    EXPECT_NE(text.find(">idle</text>"), std::string::npos);
}

TEST(SimulateTest, TheTableHasARowPerLevelAndOneForAllInsteadOfTheLines)
{
    ProgramRun run = ProgramRun::Start("simulate --levels 1-2 --runs 2 --player strong --format table --seed 3");
    ASSERT_EQ(run.status, 0) << run.output;
    // rfind with position 0 tries the start of the text alone, so this asks whether the output
    // begins with the header.
    EXPECT_EQ(run.output.rfind("level    wins  win rate  95% interval  median s  timeouts\n", 0), 0u) << run.output;
    // Two wins out of two still leave a wide interval: the Wilson score bound is 2 / (2 + 1.96²),
    // about 0.34, hence 34% to 100%.
    EXPECT_NE(run.output.find("\n    1     2/2      100%   34% - 100%"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\n    2     2/2      100%"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\n  all     4/4      100%"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find('{'), std::string::npos) << run.output;
}

// With upgrades the table puts the same battles without them first, and the upgraded wins and
// lengths in two more columns: the upgraded player wins sooner.
TEST(SimulateTest, AnUpgradedTableComparesWithTheSameBattlesWithoutUpgrades)
{
    const char* plain = "simulate --levels 1-2 --runs 2 --player greedy --format table --seed 3";
    ProgramRun without = ProgramRun::Start(plain);
    ProgramRun with = ProgramRun::Start(std::string(plain) + " --upgrades 5");
    ASSERT_EQ(with.status, 0) << with.output;
    EXPECT_EQ(with.output.rfind("level    wins  win rate  95% interval  median s  timeouts  upgraded  median s\n", 0),
              0u)
        << with.output;
    std::istringstream plainRows(without.output), upgradedRows(with.output);
    for (std::string plainRow, upgradedRow;
         std::getline(plainRows, plainRow) && std::getline(upgradedRows, upgradedRow);) {
        // The header has no figures, and std::stod would throw on its column titles.
        if (plainRow.rfind("level", 0) == 0)
            continue;
        // The plain row must be a prefix of the upgraded one; the cut below relies on it to leave
        // just the two added columns.
        ASSERT_EQ(upgradedRow.rfind(plainRow, 0), 0u) << "the first columns are the battles without upgrades";
        std::istringstream extra(upgradedRow.substr(plainRow.size()));
        std::string wins;
        // The last two columns of a plain row, median and timeouts, are 10 characters wide each,
        // so the median is the 10 characters that start 20 from the end. A change of the table's
        // column widths must be followed here.
        double median = 0, plainMedian = std::stod(plainRow.substr(plainRow.size() - 20, 10));
        // The wins are read to step over their column; the median after them is what gets
        // compared.
        extra >> wins >> median;
        EXPECT_LT(median, plainMedian) << upgradedRow;
    }
}

TEST(SimulateTest, AnIdlePlayerRunsOutOfTimeOrLoses)
{
    ProgramRun run = ProgramRun::Start("simulate --level 1 --player idle --time-limit 30 --seed 1");
    ASSERT_EQ(run.status, 0) << run.output;
    // A loss and a timeout are both accepted, as long as no battle names the player as its winner.
    EXPECT_EQ(run.output.find("\"winner\":\"player\""), std::string::npos) << run.output;
}

// The opponents' hero levels of every PvP line of an output.
std::vector<int> OpponentLevels(const std::string& output)
{
    std::vector<int> levels;
    const std::string key = "\"opponent_levels\":[";
    for (std::size_t at = output.find(key); at != std::string::npos; at = output.find(key, at + 1)) {
        // Takes the text between the brackets: in "opponent_levels":[3,12] the key is 19
        // characters long and the closing bracket is at 23, which leaves the 4 characters "3,12".
        // An empty list adds no level.
        std::istringstream list(output.substr(at + key.size(), output.find(']', at) - at - key.size()));
        for (std::string level; std::getline(list, level, ',');)
            levels.push_back(std::stoi(level));
    }
    return levels;
}

// Matchmaking draws the opponents' heroes by the league and the wins the player has: a player who
// reached a league has won the matches it took, and meets heroes of that league's levels.
TEST(SimulateTest, PvpOpponentsFollowTheLeague)
{
    struct Case {
        const char* options;
        int lowest;
        int highest;
    };
    // Both bounds are inclusive. The last case names the top league with no wins and still expects
    // the range of a first match, so the wins must count and not the league alone.
    const Case cases[] = {
        {"--league 1", 1, 2}, // no win yet: the first match
        {"--league 1 --pvp-wins 3", 1, 9},
        {"--league 2", 1, 14},
        {"--league 3", 10, 17},
        {"--league 5", 10, 24},
        {"--league 13 --pvp-wins 0", 1, 2},
    };
    std::vector<std::string> outputs;
    for (const Case& c : cases) {
        const std::string arguments =
            std::string("simulate --pvp --runs 4 --time-limit 5 --player idle --seed 7 ") + c.options;
        const ProgramRun run = ProgramRun::Start(arguments);
        ASSERT_EQ(run.status, 0) << run.output;
        const std::vector<int> levels = OpponentLevels(run.output);
        // Four battles with three opponents each give 12 levels. The check also guards the two
        // lines below, which dereference the smallest and largest element and need a list that
        // isn't empty.
        ASSERT_EQ(levels.size(), 12u) << run.output;
        EXPECT_GE(*std::ranges::min_element(levels), c.lowest) << c.options << "\n" << run.output;
        EXPECT_LE(*std::ranges::max_element(levels), c.highest) << c.options << "\n" << run.output;
        outputs.push_back(run.output);
    }
    // Index 4 is the case "--league 5" and index 3 "--league 3", so a case inserted before them
    // shifts these numbers. League 5's range of 10 to 24 contains league 3's 10 to 17, so the
    // bounds alone would not tell the two apart; a level above 17 does.
    const std::vector<int> fifth = OpponentLevels(outputs[4]);
    EXPECT_GT(*std::ranges::max_element(fifth), 17) << "league 5 draws above league 3's cap";
    EXPECT_NE(outputs[3], outputs[4]);
    EXPECT_EQ(outputs[4],
              ProgramRun::Start("simulate --pvp --runs 4 --time-limit 5 --player idle --seed 7 --league 5").output);
}

TEST(SimulateTest, BadOptionsSayWhy)
{
    // Each message is looked for as a fragment of the output. --frames is an option of a normal
    // start, as StartUpTest uses it, but simulate must turn it down.
    const std::pair<const char*, const char*> cases[] = {
        {"simulate --levels 5-2", "--levels needs A-B"},
        {"simulate --league 14", "--league needs a league from 1 to 13"},
        {"simulate --pvp --pvp-wins -1", "--pvp-wins needs a whole number from 0"},
        {"simulate --player expert", "--player needs idle, greedy, ai or strong"},
        {"simulate --format xml", "--format needs json or table"},
        {"simulate --upgrades 6", "--upgrades needs a level from 0 to 5"},
        {"simulate --frames 3", "unknown option '--frames'"},
        {"simulate --jobs 0", "--jobs needs a whole number from 1 to 256"},
    };
    for (auto [arguments, message] : cases) {
        ProgramRun run = ProgramRun::Start(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
    }
}

}
