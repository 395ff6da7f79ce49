#include "ProgramRun.h"

#include "engine/core/World.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TempFolder.h"
#include "progress/Progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* Script = TERRITORIES_EXAMPLES_DIR "/first-hour.txt";

std::vector<std::string> ShotsOf(const char* script)
{
    std::vector<std::string> shots;
    std::ifstream in(script);
    const std::string command = "screenshot ";
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(command))
            shots.push_back(line.substr(command.size()));
    return shots;
}

// A player's first hour, scripted from a fresh data folder: every step the script takes must be
// there to take (a press on an advert's close fails the run when no advert came after the
// restart), every screenshot is written, and the save holds three wins, the hero tutorial done
// and the free hero it summoned.
TEST(FirstHourScript, PlaysThreeWinsARestartUnderAnAdvertAndTheHeroTutorial)
{
    TempFolder folder("territories-first-hour");
    const ProgramRun run = ProgramRun::Walkthrough(Script, folder.path(), folder.path());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> shots = ShotsOf(Script);
    EXPECT_GE(shots.size(), 20u);
    for (const std::string& shot : shots)
        EXPECT_TRUE(std::filesystem::exists(folder / shot)) << shot;

    World world(1);
    world.log.SetEcho(false);
    world.SetService(std::make_unique<KeyValueStore>(KeyValueStore::FileIn(folder.path())));
    const Progress::Game& game = Progress::game();
    EXPECT_EQ(game.CurrentLevel, 3);
    EXPECT_TRUE(game.TutorialUnitsDone);
    EXPECT_TRUE(game.FreeUnitGifted);
    EXPECT_EQ(game.CurrentCharacterID, "Miner");
}

}
