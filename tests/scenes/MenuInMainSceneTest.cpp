/*
 * Loads the main scene at a chosen campaign level and checks that the menu's camera puts that
 * level's areas in the free space between the buttons. Area positions go from the world through
 * the game camera to canvas units, where they are compared with the bounds of UI elements. The
 * current level in Progress decides which level is looked up, so tests set it before they load or
 * show the menu.
 */
#include "support/MainSceneFixture.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "common/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "hud/HUD.h"
#include "menu/Menu.h"
#include "progress/Progress.h"
#include "scenes/MainScene.h"
#include "world/LevelSettings.h"
#include "world/Map.h"
#include "world/MapsManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Where the menu's view puts the level to be played.
class MenuInMainScene : public MainSceneFixture {
protected:
    MenuInMainScene() : MainSceneFixture("territories-menu-scene", 5) { Progress::game().TutorialUnitsDone = true; }

    void Load(int level)
    {
        // Set before the scene loads, so that the menu's first view is already of this level.
        Progress::game().CurrentLevel = level;
        MainSceneFixture::Load();
    }

    // Where a world point shows on the menu's canvas.
    glm::vec2 OnCanvas(glm::vec3 point) const
    {
        const Canvas* canvas = world.Find("CanvasMenu")->GetComponent<Canvas>();
        // The camera gives screen coordinates, and the conversion to vec2 drops the depth before
        // they become canvas units.
        return canvas->ScreenToCanvas(glm::vec2(GameplayManager::Instance()->GameCamera->WorldToScreenPoint(point)));
    }

    // Every area of the current campaign level shows inside the space the buttons leave free.
    void ExpectTheLevelFramed(int level)
    {
        const Rect frame = world.Find("CanvasMenu/LevelFrame")->GetComponent<RectTransform>()->CanvasBounds();
        const Rect upgrades = world.Find("CanvasMenu/Upgrades")->GetComponent<RectTransform>()->CanvasBounds();
        // The level comes from the current progress; the level argument only labels the failure
        // messages.
        const LevelSettings* settings =
            MapsManager::Instance()->Level(GameplayManager::CurentLevelMap(), GameplayManager::CurrentMapLevelIndex());
        ASSERT_NE(settings, nullptr);
        for (const Area* area : settings->Areas) {
            const glm::vec2 at = OnCanvas(area->transform().position());
            EXPECT_TRUE(frame.Contains(at)) << "level " << level << ", area at " << at.x << ", " << at.y;
            // Canvas y grows downwards, so a smaller y means higher on the screen.
            EXPECT_LT(at.y, upgrades.y) << "level " << level << ": above the upgrade cards";
        }
    }
};

TEST_F(MenuInMainScene, TheLevelToPlaySitsAboveTheButtons)
{
    Load(0);
    ExpectTheLevelFramed(0);
    // Back from a won battle the view glides to the next level's frame.
    for (int next : {1, 5, 12, 13, 25}) {
        Progress::game().CurrentLevel = next;
        Menu::Instance()->ShowMenu(true);
        // Gives the glide time to end; measured earlier, the areas would still be on their way.
        Run(1.0f);
        ExpectTheLevelFramed(next);
    }
}

TEST_F(MenuInMainScene, AfterAPvPMatchTheMenuShowsTheCampaignMapAgain)
{
    Load(5);
    // False starts a PvP match instead of the campaign level.
    Menu::Instance()->Play(false);
    Run(2.0f);
    MapsManager* maps = MapsManager::Instance();
    ASSERT_TRUE(maps->MapPVP->gameObject->activeSelf()) << "the match is on the PvP map";
    HUD::Instance()->Close();
    Run(1.5f);
    EXPECT_FALSE(maps->MapPVP->gameObject->activeSelf());
    // Level 5 belongs to the first campaign map, so that one must be active again.
    EXPECT_TRUE(maps->Maps[0]->gameObject->activeSelf());
    ExpectTheLevelFramed(5);
}

}
