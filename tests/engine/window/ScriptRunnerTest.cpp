/*
 * Feeds small scripts to ScriptRunner and checks both halves of its work: Parse, which either
 * fills a runner or returns an error with a line and message, and BeforeFrame, which plays the
 * parsed lines. RunScript stands in for the frame loop, calling BeforeFrame and then World::Step
 * until the status is no longer Running. What the script did is then read from button clicks, held
 * keys, the world's frame count and the files written. A runner that fails keeps its error, with
 * the number of the line that stopped it.
 */
#include "engine/window/ScriptRunner.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ScriptRunner, RejectsBadLinesNamingThem)
{
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\nclik 10 10\n", 2, "unknown command 'clik'"},
        {"# comment\n\nclick 10\n", 3, "expected 'click X Y'"},
        {"click 10 ten\n", 1, "'ten' is not a number"},
        {"wait -1\n", 1, "seconds cannot be negative"},
        {"drag 0 0 10 10\n", 1, "expected 'drag X1 Y1 X2 Y2 SECONDS'"},
        {"key F13\n", 1, "unknown key 'F13'"},
        {"wait 1\n  press\n", 2, "expected 'press PATH'"},
        {"screenshot\n", 1, "expected 'screenshot FILE'"},
        {"wait nan\n", 1, "'nan' is not a number"},
        // Control bytes of a bad line are shown, not sent to the terminal.
        {"\x1b]0;owned\x07 1\n", 1, "unknown command '\\x1b]0;owned\\x07'"},
        {"key F\x7f\n", 1, "unknown key 'F\\x7f'"},
        {"click \x1b[2J 1\n", 1, "'\\x1b[2J' is not a number"},
    };
    for (const Case& c : cases) {
        ScriptRunner runner;
        const auto error = ScriptRunner::Parse(c.script, runner);
        // An assertion that ends the test, because the lines below dereference the error.
        ASSERT_TRUE(error) << c.script;
        EXPECT_EQ(error->line, c.line) << c.script;
        // A substring match, so Parse may put more text around the expected words.
        EXPECT_NE(error->message.find(c.message), std::string::npos) << error->message;
    }
    ScriptRunner runner;
    // Parse returns the error, so false means the script was accepted. The press path and the
    // screenshot file both hold a space: such arguments run to the end of the line.
    EXPECT_FALSE(ScriptRunner::Parse("# a tour\nwait 0.5\nclick 540 960\ndrag 1 2 3 4 0.2\nkey F10 0.6\n"
                                     "press Canvas/Panel Shop/ButtonClose\nscreenshot out dir/shot.png\n",
                                     runner));
    EXPECT_EQ((ScriptRunner::Error{4, "oops"}.Describe("tour.txt")), "tour.txt:4: oops");
}

// Runs the script as the frame loop does: before each frame, until it is done.
ScriptRunner::Status RunScript(World& world, ScriptRunner& runner, int maxFrames = 1000)
{
    // The cap keeps a script that never ends from hanging the test: after maxFrames steps Running
    // comes back, and the caller's comparison with Finished or Failed reports it.
    for (int i = 0; i < maxFrames; ++i) {
        const ScriptRunner::Status status = runner.BeforeFrame(world);
        if (status != ScriptRunner::Status::Running)
            return status;
        world.Step(1.0f / 60.0f);
    }
    return ScriptRunner::Status::Running;
}

TEST(ScriptRunner, DrivesPointerKeysAndTimeFrameByFrame)
{
    World world;
    Canvas* canvas = UIFactory::CreateCanvas(world, "Canvas");
    Button* button = UIFactory::CreateButton(canvas->gameObject, "ButtonPlay", "Play", Color::White());
    button->gameObject->GetComponent<RectTransform>()->Place({0, 0}, {540, 960}, {300, 120});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    struct KeyWatch : Component {
        int framesHeld = 0;
        // GetKey gives a bool, so each frame adds 1 while the key is held and 0 otherwise.
        void Update() override { framesHeld += Input::GetKey(KeyCode::F10); }
    };
    auto* watch = world.CreateGameObject("Watch")->AddComponent<KeyWatch>();

    ScriptRunner runner;
    ASSERT_FALSE(ScriptRunner::Parse("click 540 960\npress Canvas/ButtonPlay\nwait 1\nkey F10 0.5\n"
                                     "drag 540 960 540 1200 0.25\n",
                                     runner));
    EXPECT_EQ(RunScript(world, runner), ScriptRunner::Status::Finished);
    EXPECT_EQ(clicks, 2); // the drag ends off the button: no third click
    // 0.5 seconds at 60 frames a second is 30 frames.
    EXPECT_EQ(watch->framesHeld, 30);
    // click 2 frames + press 1 + wait 60 + key 30 + release frame 1 + drag down, moves, up.
    EXPECT_GE(world.time.frameCount, 2u + 1 + 60 + 31 + 16);
    // The drag's 0.25 seconds make about 15 frames of moves, 17 with the press and the release.
    // The bounds of 16 and 18 leave one frame either way for rounding.
    EXPECT_LE(world.time.frameCount, 2u + 1 + 60 + 31 + 18);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(ScriptRunner, StopsAtAPathThatIsNotThere)
{
    World world;
    UIFactory::CreateCanvas(world, "Canvas");
    ScriptRunner runner;
    ASSERT_FALSE(ScriptRunner::Parse("wait 0.1\npress Canvas/Missing\nwait 5\n", runner));
    EXPECT_EQ(RunScript(world, runner), ScriptRunner::Status::Failed);
    ASSERT_TRUE(runner.error());
    EXPECT_EQ(runner.error()->line, 2);
    EXPECT_EQ(runner.error()->message, "no active object at 'Canvas/Missing'");
    // wait 0.1 takes about 6 frames and wait 5 would take 300, so fewer than 10 shows that nothing
    // after the failed line was run.
    EXPECT_LT(world.time.frameCount, 10u);
}

TEST(ScriptRunner, ScreenshotsGoWhereTheLineSays)
{
    World world;
    const TempFolder folder("territories-script-shot");
    ScriptRunner runner;
    // The folder named missing is never made, so the second line cannot write its file. The first
    // line's file must still be there after the failure.
    ASSERT_FALSE(ScriptRunner::Parse("screenshot " + (folder / "a.png").string() + "\nscreenshot " +
                                         (folder / "missing" / "b.png").string() + "\n",
                                     runner));
    EXPECT_EQ(RunScript(world, runner), ScriptRunner::Status::Failed);
    EXPECT_TRUE(std::filesystem::exists(folder / "a.png"));
    EXPECT_EQ(runner.error()->line, 2);

    // A relative file goes into the shots folder, which the first one makes; an absolute one
    // stays where it says.
    ScriptRunner shots;
    ASSERT_FALSE(ScriptRunner::Parse("screenshot c.png\nscreenshot " + (folder / "d.png").string() + "\n", shots));
    shots.SetShotsFolder(folder / "shots");
    EXPECT_EQ(RunScript(world, shots), ScriptRunner::Status::Finished);
    EXPECT_TRUE(std::filesystem::exists(folder / "shots" / "c.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "d.png"));
}

}
