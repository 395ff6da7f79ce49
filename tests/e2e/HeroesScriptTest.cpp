#include "ProgramRun.h"

#include "engine/core/World.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TempFolder.h"
#include "progress/Progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// The heroes example, run as a player with three levels won: the free summon (the seed draws the
// Undead King), the new hero chosen and raised with coins, colour 3 unlocked by a watched video,
// then a battle. The store keeps all of it.
TEST(HeroesScript, SummonsChoosesAndUpgradesAHeroAndUnlocksAColour)
{
    TempFolder folder("territories-heroes-script");
    {
        World world(1);
        world.log.SetEcho(false);
        world.SetService(std::make_unique<KeyValueStore>(KeyValueStore::FileIn(folder.path())));
        Progress::game().CurrentLevel = 3;
        Progress::game().SetCoins(1000);
        Progress::Save();
    }
    const ProgramRun run = ProgramRun::Walkthrough(TERRITORIES_EXAMPLES_DIR "/heroes/heroes.txt", folder.path(),
                                                   folder.path(), "--set AdFillRate=1");
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* shot : {"heroes.png", "portal.png", "portal-reveal.png", "portal-card.png", "heroes-new-hero.png",
                             "colours.png", "battle.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / shot)) << shot;

    World world(1);
    world.log.SetEcho(false);
    world.SetService(std::make_unique<KeyValueStore>(KeyValueStore::FileIn(folder.path())));
    const Progress::Game& game = Progress::game();
    EXPECT_TRUE(game.FreeUnitGifted);
    EXPECT_EQ(game.CurrentCharacterID, "Undead_King");
    const Progress::Game::Unit* hero = game.FindUnit("Undead_King");
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->IsBought);
    EXPECT_EQ(hero->Level(), 2);
    EXPECT_EQ(game.Coins(), 750) << "an Epic hero's first level costs 250";
    EXPECT_EQ(game.IdColor, 3);
    EXPECT_TRUE(game.SaveColors[3]);
}

}
