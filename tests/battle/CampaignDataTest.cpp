#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/Tower.h"
#include "common/GroupIds.h"
#include "common/SceneNames.h"
#include "engine/core/World.h"
#include "engine/render/TextLabel.h"
#include "progress/Progress.h"
#include "scenes/MainScene.h"
#include "world/LevelSettings.h"
#include "world/Map.h"
#include "world/MapsManager.h"

#include <gtest/gtest.h>

namespace {

// Every campaign level of the committed world, and one level past the designed ones, sets up
// in the battle scene: its own areas, each with a tower, a label and ten units, one map shown.
TEST(CampaignData, EveryLevelOfTheWorldSetsUp)
{
    World world(3);
    MainScene::Register(world);
    world.LoadScene(SceneNames::MainScene);
    world.Step(0.02f);
    GameplayManager* gameplay = GameplayManager::Instance();
    for (int level = 0; level <= 26; ++level) {
        Progress::game().CurrentLevel = level;
        gameplay->Init(true);
        world.Step(0.02f);
        world.Step(0.02f);
        ASSERT_TRUE(gameplay->IsGameActive) << "level " << level;
        const Map* map = MapsManager::Instance()->Maps[GameplayManager::CurentLevelMap()];
        EXPECT_EQ(gameplay->Areas, map->Levels[GameplayManager::CurrentMapLevelIndex()]->Areas);
        EXPECT_TRUE(map->gameObject->activeSelf()) << "level " << level;
        int players = 0;
        for (const Area* area : gameplay->Areas) {
            players += area->GroupID == GroupIds::Player;
            ASSERT_NE(area->Tower, nullptr);
            ASSERT_NE(area->TextCount, nullptr);
            EXPECT_TRUE(area->Tower->gameObject->activeInHierarchy());
            EXPECT_EQ(area->TextCount->text, "10");
        }
        EXPECT_EQ(players, 1) << "level " << level;
        gameplay->Reset();
    }
}

}
