#include "e2e/ProgramRun.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

// A run in the menu stamps the time of the last game in memory every few seconds of play; only a
// save after that (here, the final one) puts it in the store.
TEST(StopSignalTest, SigtermAndSigintEndAHeadlessRunWithAudioAsQuittingDoes)
{
    const std::pair<int, const char*> signals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}};
    for (const auto& [signal, name] : signals) {
        TempFolder folder("territories-signal");
        // One second a frame: the menu reaches its time stamp in a few frames.
        ProgramRun run = ProgramRun::Signalled(
            {"--headless", "--fixed-dt", "1", "--seed", "3", "--data-dir", folder.path().string()},
            "Funnel_Menu_Loaded]", signal);
        EXPECT_EQ(run.status, 0) << name << ": " << run.output;
        EXPECT_NE(run.output.find(std::string(name) + " received: stopping as at quit"), std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("Territories stopped after"), std::string::npos) << run.output;
        KeyValueStore store(folder / "prefs.sqlite");
        const std::string game = store.GetString("Progress+Game+_game");
        EXPECT_NE(game.find("<timeLastGame>2"), std::string::npos) << name << ": the final save is missing";
    }
}

}
