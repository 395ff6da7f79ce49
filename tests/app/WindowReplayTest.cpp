#include "app/FixedStepAccumulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/window/ScriptRunner.h"
#include "hud/UIPanelLevelComplete.h"
#include "progress/Progress.h"
#include "pvp/UIPanelLevelCompletePVP.h"
#include "pvp/UIPanelLevelLostPVP.h"
#include "replay/BattleReport.h"
#include "replay/ReplayArchive.h"
#include "replay/ReplayRecorder.h"
#include "support/MainSceneFixture.h"

#include <cstdio>
#include <optional>
#include <random>
#include <string>

namespace {

class WindowReplay : public MainSceneFixture {
protected:
    WindowReplay() : MainSceneFixture("territories-window-replay", 3)
    {
        world.SetService(std::make_unique<ReplayArchive>(folder.path() / "replays"));
    }

    // Runs the window's loop on the walkthrough at a display that stutters between 8 and 50 ms a
    // frame, the script's input before each step, until the first battle's replay is recorded.
    std::optional<Replay> RecordInTheWindow(const char* walkthrough)
    {
        Load();
        std::optional<Replay> recorded;
        world.FindObjectOfType<ReplayRecorder>()->Recorded.Add([&](const Replay& replay) { recorded = replay; });
        ScriptRunner script;
        const auto loaded = ScriptRunner::Load(std::filesystem::path(TERRITORIES_EXAMPLES_DIR) / walkthrough, script);
        EXPECT_FALSE(loaded) << walkthrough;
        if (loaded)
            return std::nullopt;
        script.SetShotsFolder(folder.path());
        FixedStepAccumulator accumulator;
        std::mt19937 random(29);
        std::uniform_real_distribution<double> frame(0.008, 0.050);
        ScriptRunner::Status status = ScriptRunner::Status::Running;
        while (status == ScriptRunner::Status::Running && !recorded)
            for (int steps = accumulator.Add(frame(random)); steps > 0 && status == ScriptRunner::Status::Running;
                 --steps) {
                status = script.BeforeFrame(world);
                world.Step(accumulator.Step());
            }
        EXPECT_NE(status, ScriptRunner::Status::Failed) << script.error()->message;
        EXPECT_TRUE(recorded) << "the battle ended without a replay";
        return recorded;
    }

    // The report of the panel the battle ended on has the battle's timeline and file, and the
    // file plays back to the recorded end.
    static void ExpectReportPlaysBackHeadless(const BattleReport& report)
    {
        EXPECT_NE(report.Chart->sprite, nullptr);
        EXPECT_NE(report.TextFigures->text.find("lost"), std::string::npos) << report.TextFigures->text;
        ASSERT_TRUE(report.ReplayFile());
        EXPECT_TRUE(report.ButtonWatch->interactable);
        ExpectPlaysBackHeadless(*report.ReplayFile());
    }

    // The program itself, headless, plays the file to the recorded end: this thread's world is
    // still up, and one thread holds one world.
    static void ExpectPlaysBackHeadless(const std::filesystem::path& file)
    {
        const std::string command =
            std::string("'") + TERRITORIES_BINARY + "' --headless --replay '" + file.string() + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        EXPECT_EQ(pclose(pipe), 0) << output;
        EXPECT_NE(output.find("matches the recording"), std::string::npos) << output;
    }
};

// The mouse's battle, recorded on the way, plays back headless from its file to the same end
// state, as `territories --headless --replay` plays it; the win panel shows its timeline and can
// open it.
TEST_F(WindowReplay, ABattlePlayedAtAnUnevenFrameRatePlaysBackHeadlessToTheSameEnd)
{
    const std::optional<Replay> recorded = RecordInTheWindow("battle/replay-drags.txt");
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->result, "won");
    EXPECT_FALSE(recorded->orders.empty());
    ExpectReportPlaysBackHeadless(*world.FindObjectOfType<UIPanelLevelComplete>()->Report);
    // Every level-end panel (campaign and PvP, won and lost, and any other) is given the report.
    const std::vector<BattleReport*> reports = world.FindObjectsOfType<BattleReport>(true);
    EXPECT_GE(reports.size(), 4u);
    for (const BattleReport* each : reports) {
        EXPECT_EQ(each->ReplayFile(), world.FindObjectOfType<UIPanelLevelComplete>()->Report->ReplayFile());
        EXPECT_NE(each->Chart->sprite, nullptr) << each->gameObject->parent()->parent()->name;
    }
}

// A PvP match from the menu: matchmaking, the countdown the battle waits for, opponents with
// heroes of their own. Its replay starts the battle on the step the countdown ended, so it plays
// back to the same end; the result panel it ended on shows its report.
TEST_F(WindowReplay, APvpMatchPlayedAtAnUnevenFrameRatePlaysBackHeadlessToTheSameEnd)
{
    Progress::game().CurrentLevel = 4; // PvP is open
    const std::optional<Replay> recorded = RecordInTheWindow("pvp/replay-pvp-match.txt");
    ASSERT_TRUE(recorded);
    EXPECT_TRUE(recorded->pvp);
    EXPECT_GT(recorded->activeStep, 0u);
    EXPECT_FALSE(recorded->opponents.empty());
    EXPECT_FALSE(recorded->orders.empty());
    const BattleReport* report = recorded->result == "won" ? world.FindObjectOfType<UIPanelLevelCompletePVP>()->Report
                                                           : world.FindObjectOfType<UIPanelLevelLostPVP>()->Report;
    ExpectReportPlaysBackHeadless(*report);
}

// A pause runs steps of no time until the player goes on, and a replay has none of them: a
// battle paused many times, with units on the road and fighting, plays back to the same end.
TEST_F(WindowReplay, ABattlePausedManyTimesPlaysBackAsIfNeverPaused)
{
    Progress::game().CurrentLevel = 7; // a board where the enemies fight each other from the start
    const std::optional<Replay> recorded = RecordInTheWindow("battle/paused-battle.txt");
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->result, "left");
    EXPECT_GT(recorded->steps, 40u * 40u) << "the battle ran between the pauses";
    const std::vector<std::filesystem::path> kept = world.Service<ReplayArchive>()->Newest();
    ASSERT_FALSE(kept.empty());
    ExpectPlaysBackHeadless(kept.front());
}

}
