#include "ProgramRun.h"

#include "engine/core/World.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TempFolder.h"
#include "progress/Progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// The colour-blind example, run as a player at the ninth level: the switch is pressed where the
// script says, the pictures are taken, and the switch is still on in the store afterwards.
TEST(ColorBlindScript, SwitchesThePatternsOnAndKeepsTheSwitch)
{
    TempFolder folder("territories-colour-blind-script");
    {
        World world(1);
        world.log.SetEcho(false);
        world.SetService(std::make_unique<KeyValueStore>(KeyValueStore::FileIn(folder.path())));
        Progress::game().CurrentLevel = 8;
        Progress::game().TutorialUnitsDone = true;
        Progress::Save();
    }
    const ProgramRun run = ProgramRun::Walkthrough(TERRITORIES_EXAMPLES_DIR "/settings/colour-blind-groups.txt",
                                                   folder.path(), folder.path());
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* shot : {"colour-blind-switch.png", "colour-blind-menu.png", "colour-blind-battle.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / shot)) << shot;

    World world(1);
    world.log.SetEcho(false);
    world.SetService(std::make_unique<KeyValueStore>(KeyValueStore::FileIn(folder.path())));
    EXPECT_TRUE(Progress::settings().IsColorBlindGroups);
}

}
