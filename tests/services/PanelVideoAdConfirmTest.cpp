/*
 * Checks the pop-up that asks before a video, and the switch, read from a score server, that
 * decides whether it asks at all. The server tests build a launch, with a loopback server behind
 * it where an answer is needed, and step frames until a "[Server] " line reports the outcome. The
 * switch is static and so outlives a launch; tests that need a known starting value set it after
 * the launch is built and before the first frame.
 */
#include "services/PanelVideoAdConfirm.h"

#include "common/GameSettings.h"
#include "engine/platform/LoopbackHttpServer.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "engine/platform/TempFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/window/PlatformServices.h"
#include "scenes/AdsPanels.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// The start of a run whose score server is the loopback server, with the panel in its scene.
struct ConfirmLaunch {
    // The settings must be complete before Install takes them, and the panel must be built before
    // Instance() is asked for it. With online false the run starts without internet; a test can
    // switch it on later.
    explicit ConfirmLaunch(const std::string& host, bool online = true)
    {
        world.log.SetEcho(false);
        Settings settings = GameSettings::Make();
        settings.Set(GameSettings::ScoreServerHost, host);
        settings.Set(Settings::Offline, online ? "false" : "true");
        PlatformServices::Install(world, folder.path(), settings);
        AdsPanels::BuildVideoAdConfirm(world);
        panel = PanelVideoAdConfirm::Instance();
    }
    // Frames until the server's answer has been logged (a guard against a hang).
    void RunUntilAnswered()
    {
        // The server answers in real time while frames are simulated, hence the short sleep. The
        // guard allows 2000 frames, which is about 33 game seconds and at least 4 real ones.
        for (int i = 0; i < 2000 && !world.log.Contains("[Server] "); ++i) {
            world.Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A failed ASSERT leaves this helper alone; the calling test goes on with its own checks.
        ASSERT_TRUE(world.log.Contains("[Server] "));
    }

    // Declared before the world and therefore destroyed after it, so the folder is there for as
    // long as the world may use it.
    TempFolder folder;
    World world;
    PanelVideoAdConfirm* panel = nullptr;
};

TEST(PanelVideoAdConfirmTest, TheServersSwitchTurnsTheConfirmationOnOrOffOnlyByItsExactValue)
{
    struct Case {
        const char* body;
        bool before;
        bool after;
    };
    // The value is the text between the first '=' and the next one or the end. Exactly "1" turns
    // the switch on, and another value turns it off: "value=1=old" gives "1", "value=1 " gives "1
    // " and "a=1 value=1" gives "1 value". A body without '=' leaves the switch as it was.
    const Case cases[] =
        {
            {"value=1", false, true},      {"value=0", true, false},  {"value=1 ", true, false},
            {"nothing", true, true},       {"nothing", false, false}, {"value=1=old", false, true},
            {"a=1 value=1", false, false}, // the value starts at the first '=' of the body
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.body + "'");
        LoopbackHttpServer server;
        server.Reply("/getvalue.php", 200, c.body);
        ConfirmLaunch launch(server.Url(""));
        PanelVideoAdConfirm::IS_CONFIRM_SHOW_NEED = c.before;
        launch.RunUntilAnswered();
        EXPECT_TRUE(launch.world.log.Contains(std::string("[Server] Response '") + c.body + "'"));
        EXPECT_EQ(PanelVideoAdConfirm::IS_CONFIRM_SHOW_NEED, c.after);
    }
}

TEST(PanelVideoAdConfirmTest, AFailedReadKeepsTheSwitchAndIsNotRetried)
{
    LoopbackHttpServer server; // answers 404 to everything
    ConfirmLaunch launch(server.Url(""));
    PanelVideoAdConfirm::IS_CONFIRM_SHOW_NEED = false;
    launch.RunUntilAnswered();
    EXPECT_TRUE(launch.world.log.Contains("[Server] ERROR 'HTTP status 404'"));
    EXPECT_FALSE(PanelVideoAdConfirm::IS_CONFIRM_SHOW_NEED);
    // One more game second: a retry would add a second "[Server] " line to the count below.
    for (int i = 0; i < 60; ++i)
        launch.world.Step(1.0f / 60.0f);
    EXPECT_EQ(launch.world.log.CountContaining("[Server] "), 1u);
}

TEST(PanelVideoAdConfirmTest, PlainHttpToAServerOnTheInternetIsRefused)
{
    // No server is started here. The address itself is refused, and the logged refusal is the
    // answer that RunUntilAnswered waits for.
    ConfirmLaunch launch("http://scores.territories.example");
    PanelVideoAdConfirm::IS_CONFIRM_SHOW_NEED = false;
    launch.RunUntilAnswered();
    EXPECT_TRUE(launch.world.log.Contains("[Server] ERROR 'plain http is accepted only for a loopback score server"));
    EXPECT_FALSE(PanelVideoAdConfirm::IS_CONFIRM_SHOW_NEED);
}

TEST(PanelVideoAdConfirmTest, TheSwitchWaitsForTheInternetWithoutATimeLimit)
{
    LoopbackHttpServer server;
    server.Reply("/getvalue.php", 200, "value=0");
    ConfirmLaunch launch(server.Url(""), false);
    // One game minute offline. The check has been called but must not have started, and it goes
    // ahead once the internet is reported reachable.
    for (int i = 0; i < 3600; ++i)
        launch.world.Step(1.0f / 60.0f);
    EXPECT_TRUE(launch.world.log.Contains("Check Server Call"));
    EXPECT_FALSE(launch.world.log.Contains("Check Server Start _ Internet OK"));
    launch.world.Service<Reachability>()->SetReachable(true);
    launch.RunUntilAnswered();
    EXPECT_TRUE(launch.world.log.Contains("Check Server Start _ Internet OK"));
    EXPECT_FALSE(PanelVideoAdConfirm::IS_CONFIRM_SHOW_NEED);
}

TEST(PanelVideoAdConfirmTest, ConfirmRunsTheActionOnceCloseRunsNothingAndWithTheSwitchOffItRunsAtOnce)
{
    LoopbackHttpServer server;
    // Started offline, so that no server answer can change the switch while the test presses
    // buttons.
    ConfirmLaunch launch(server.Url(""), false);
    PanelVideoAdConfirm& panel = *launch.panel;
    int runs = 0;
    panel.Show("Free coins", "Watch a video for 50 coins?", [&] { ++runs; });
    EXPECT_TRUE(panel.Root->activeSelf());
    EXPECT_EQ(panel.TextTitle->text, "Free coins");
    panel.ButtonConfirm->onClick.Invoke();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(panel.Root->activeSelf());
    panel.ButtonConfirm->onClick.Invoke(); // handlers went with the panel
    EXPECT_EQ(runs, 1);

    panel.Show("Free coins", "Watch a video for 50 coins?", [&] { ++runs; });
    panel.ButtonClose->onClick.Invoke();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(panel.Root->activeSelf());

    PanelVideoAdConfirm::IS_CONFIRM_SHOW_NEED = false;
    panel.Show("Free coins", "Watch a video for 50 coins?", [&] { ++runs; });
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(panel.Root->activeSelf());
}

}
