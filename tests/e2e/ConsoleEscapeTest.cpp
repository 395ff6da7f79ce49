#include "e2e/ProgramRun.h"
#include "engine/platform/TempFolder.h"
#include "scoreserver/SqliteScoreStore.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// ESC and BEL in shell words: the shell that runs the program has no $'...'.
const std::string Esc = "$(printf '\\033')";
const std::string Bel = "$(printf '\\007')";

void ExpectNoRawControls(const std::string& what, const std::string& output)
{
    EXPECT_EQ(output.find('\x1b'), std::string::npos) << what << ": " << output;
    EXPECT_EQ(output.find('\x07'), std::string::npos) << what << ": " << output;
    EXPECT_NE(output.find("\\x1b"), std::string::npos) << what << ": the escape is shown, escaped: " << output;
}

TEST(ConsoleEscapeTest, OutsideTextNeverReachesTheConsoleRaw)
{
    TempFolder scratch("territories-escape");
    const std::string data = " --data-dir " + scratch.path().string();
    const std::filesystem::path config = scratch / "bad.cfg";
    std::ofstream(config) << "AdFillRate = \x1b[2J\x07\n";
    const struct {
        const char* what;
        std::string arguments;
        int status;
    } cases[] = {
        {"a bad option", "--frames \"" + Esc + "]0;owned" + Bel + "\"", 2},
        {"an unknown option", "\"--" + Esc + "[31m" + Bel + "\"", 2},
        {"a bad setting", "--headless --frames 1 --set \"AdFillRate=" + Esc + "[2J" + Bel + "\"" + data, 2},
        {"a bad settings file", "--headless --frames 1 --config " + config.string() + data, 2},
        {"the start-up listing", "--headless --frames 1 --set \"AdUnitBanner=" + Esc + "[31m" + Bel + "\"" + data, 0},
        {"the data folder",
         "--headless --frames 1 --data-dir \"" + scratch.path().string() + "/" + Esc + "[1m" + Bel + "\"", 0},
        {"a script's path", "--headless --frames 5 --script \"" + scratch.path().string() + "/" + Esc + "[1m\"" + data,
         1},
    };
    for (const auto& c : cases) {
        ProgramRun run = ProgramRun::Start(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.output;
        ExpectNoRawControls(c.what, run.output);
    }
}

// A name on the local board, as any player could have sent it to a server that took it, comes
// back in the replies the game logs when the leaderboard opens.
TEST(ConsoleEscapeTest, ANameOnTheBoardNeverReachesTheConsoleRaw)
{
    TempFolder scratch("territories-escape");
    {
        SqliteScoreStore board(scratch / "scores.sqlite");
        board.Submit({"0123456789abcdef0123456789abcdef", "\x1b]0;owned\x07\x1b[2J", 500, 5});
    }
    const std::filesystem::path script = scratch / "open-board.txt";
    // Headless game time runs far ahead of the clock: ten game minutes leave the board's reply,
    // which comes on the real clock, seconds to arrive on a busy machine.
    std::ofstream(script) << "wait 4\npress CanvasMenu/TopBar/ButtonLeaderboard\nwait 600\n";
    ProgramRun run =
        ProgramRun::Start("--headless --seed 1 --script " + script.string() + " --data-dir " + scratch.path().string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("\\x1b]0;owned\\x07\\x1b[2J"), std::string::npos) << "the reply was logged";
    ExpectNoRawControls("the board's reply", run.output);
}

}
