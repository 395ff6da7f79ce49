#include "app/FixedStepAccumulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/window/ScriptRunner.h"
#include "hud/UIPanelLevelComplete.h"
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
    WindowReplay() : MainSceneFixture("territories-window-replay", 3) { }
};

// The window's loop at a display that stutters between 8 and 50 ms a frame: the mouse's battle,
// recorded on the way, plays back headless from its file to the same end state, as
// `territories --headless --replay` plays it; the win panel shows its timeline and can open it.
TEST_F(WindowReplay, ABattlePlayedAtAnUnevenFrameRatePlaysBackHeadlessToTheSameEnd)
{
    world.SetService(std::make_unique<ReplayArchive>(folder.path() / "replays"));
    Load();
    std::optional<Replay> recorded;
    world.FindObjectOfType<ReplayRecorder>()->Recorded.Add([&](const Replay& replay) { recorded = replay; });
    ScriptRunner script;
    ASSERT_FALSE(
        ScriptRunner::Load(std::filesystem::path(TERRITORIES_EXAMPLES_DIR) / "battle/replay-drags.txt", script));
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
    ASSERT_NE(status, ScriptRunner::Status::Failed) << script.error()->message;
    ASSERT_TRUE(recorded) << "the battle ended without a replay";
    EXPECT_EQ(recorded->result, "won");
    EXPECT_FALSE(recorded->orders.empty());

    const BattleReport* report = world.FindObjectOfType<UIPanelLevelComplete>()->Report;
    EXPECT_NE(report->Chart->sprite, nullptr);
    EXPECT_NE(report->TextFigures->text.find("areas taken"), std::string::npos) << report->TextFigures->text;
    ASSERT_TRUE(report->ReplayFile());
    EXPECT_TRUE(report->ButtonWatch->interactable);
    const std::filesystem::path file = *report->ReplayFile();
    // The program itself: this thread's world is still up, and one thread holds one world.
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

}
