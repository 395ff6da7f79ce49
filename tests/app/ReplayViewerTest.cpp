/*
 * Plays a made-up 6000-step replay in a real world and drives it by taps on its own buttons, then
 * reads the player's step count and the viewer's speed and pause state. The checks form one
 * sequence: each starts from what the last one left, first paused, then one step further, then
 * running again at 2x.
 */
#include "replay/ReplayViewer.h"
#include "battle/GameSpeed.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TempFolder.h"
#include "replay/ReplayPlayer.h"
#include "scenes/ReplayScene.h"

#include <gtest/gtest.h>

namespace {

// The replay's controls: pause holds the battle while the controls still answer, a step plays
// exactly one step, and the speed goes round 1x, 2x, 4x, 8x as steps per displayed frame.
TEST(ReplayViewerTest, PauseStepAndSpeedDriveThePlayback)
{
    const TempFolder folder("territories-viewer");
    World world(5);
    world.log.SetEcho(false);
    world.SetService(std::make_unique<KeyValueStore>(KeyValueStore::FileIn(folder.path())));
    Replay replay;
    replay.hero = "Miner";
    replay.result = "left";
    replay.steps = 6000;
    ReplayScene::Register(world, replay);
    world.LoadScene(ReplayScene::Name);
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i)
            world.Step(replay.step);
    };
    // The tap is only queued, so the world step that follows is what delivers it.
    auto press = [&](const char* path) {
        InputEvent tap;
        tap.kind = InputEvent::Kind::Tap;
        tap.text = path;
        InputSystem::Of(world).Queue(tap);
        step(1);
    };
    step(10);
    const ReplayPlayer* player = world.FindObjectOfType<ReplayPlayer>();
    const ReplayViewer* viewer = world.FindObjectOfType<ReplayViewer>();
    ASSERT_NE(player, nullptr);
    EXPECT_GT(player->Steps(), 5u);

    press("CanvasReplay/ButtonPause");
    // Read after the step that delivered the tap, so this is the count the pause has to hold.
    const std::uint64_t held = player->Steps();
    step(30);
    EXPECT_EQ(player->Steps(), held) << "paused";
    press("CanvasReplay/ButtonStep");
    step(30);
    EXPECT_EQ(player->Steps(), held + 1) << "one step, then paused again";

    // Pressed while still paused; the fourth press brings the speed back to 1x, which is why the
    // press after resuming gives 2.
    for (int expected : {2, 4, 8, 1}) {
        press("CanvasReplay/ButtonSpeed");
        EXPECT_EQ(viewer->Speed(), expected);
    }
    press("CanvasReplay/ButtonPause");
    EXPECT_FALSE(viewer->Paused());
    press("CanvasReplay/ButtonSpeed");
    EXPECT_EQ(GameSpeed::StepsPerFrame, 2);
    step(10);
    EXPECT_GT(player->Steps(), held + 5);
}

}
