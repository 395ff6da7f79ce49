/*
 * Drives the main scene through its buttons and checks that a short purse, a chosen hero and the
 * hero tutorial carry over from one panel to the next and into battle. Each test writes the
 * player's progress first, calls Load(), then alternates Press with Run or world.Step so that the
 * scene has frames in which to react. The checks read what is shown or clickable by object path,
 * and otherwise look at the shared Progress::game() and the managers' instances.
 */
#include "support/MainSceneFixture.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/Unit.h"
#include "battle/UnitsManager.h"
#include "common/GroupIds.h"
#include "common/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "menu/ProgressionManager.h"
#include "progress/Progress.h"
#include "scenes/MainScene.h"
#include "services/AdsManager.h"
#include "world/ColorSettingsGlobal.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

constexpr const char* PopUp = "CanvasMenu/PanelNotEnoughMoney";
constexpr const char* CoinUpgrade = "CanvasMenu/PanelCharacters/Card/ObjUnitsActive/ButtonUpgradeCoins";

// The main scene as the game builds it, for a player with three levels won: what the heroes
// screen changes reaches the other screens and the battle only through the scene's wiring.
class HeroesInMainScene : public MainSceneFixture {
protected:
    // Runs before each test body, so a test can still overwrite this progress until it calls
    // Load(). With the tutorial marked done, its locks stay out of the tests that are not about
    // it.
    HeroesInMainScene() : MainSceneFixture("territories-heroes-scene", 3)
    {
        Progress::Game& game = Progress::game();
        game.CurrentLevel = ProgressionManager::HeroesFromLevel;
        game.TutorialUnitsDone = true;
    }
};

TEST_F(HeroesInMainScene, ShortCoinsOpenThePopUpWhoseVideoTellsTheHeroesPanel)
{
    Progress::game().SetCoins(0);
    Progress::game().FindUnit("Miner")->SetLevel(10); // 75 + 25 x 9 = 300, more than the video's 200
    Load();
    Press("CanvasMenu/ButtonUnits");
    Run(0.5f);
    ASSERT_TRUE(Shown(CoinUpgrade));
    // Closed before the press, so the same check after it proves that the press opened the pop-up.
    EXPECT_FALSE(Shown(PopUp));
    Press(CoinUpgrade);
    ASSERT_TRUE(Shown(PopUp)) << "the coins are short of 300";
    EXPECT_EQ(Progress::game().FindUnit("Miner")->Level(), 10);

    // Cleared first, so a callback found after the press can only have been set since then.
    AdsManager::Instance()->AdvertCallback = nullptr;
    Press("CanvasMenu/PanelNotEnoughMoney/Card/ButtonMoneyAds");
    // Takes the callback out and leaves null behind; calling it with true below stands for a video
    // watched to its end.
    AdsManager::Callback video = std::exchange(AdsManager::Instance()->AdvertCallback, nullptr);
    ASSERT_TRUE(video) << "the pop-up asked for a video";
    video(true);
    world.Step(Dt);

    EXPECT_FALSE(Shown(PopUp));
    EXPECT_EQ(Progress::game().Coins(), 200);
    EXPECT_FALSE(world.Find(CoinUpgrade)->GetComponent<Button>()->interactable)
        << "the panel heard of the video: still short, it offers no second one";
}

TEST_F(HeroesInMainScene, TheNextBattleFieldsTheChosenHerosFigureInTheChosenColour)
{
    Progress::Game& game = Progress::game();
    game.FindUnit("Undead_King")->IsBought = true;
    game.CurrentCharacterID = "Undead_King";
    // The same index 3 marks the saved colour, selects it and picks the expected entry of Colors
    // at the end.
    game.SaveColors[3] = true;
    game.IdColor = 3;
    Load();
    Press("CanvasMenu/ButtonPlay");
    Run(5.0f);
    GameplayManager* gameplay = GameplayManager::Instance();
    ASSERT_TRUE(gameplay->IsGameActive);

    Area* home = nullptr;
    Area* target = nullptr;
    // Keeps the last area of each kind; any group other than the player's will do as a target,
    // since the test needs units on the move and not a capture.
    for (Area* area : gameplay->Areas)
        if (area->GroupID == GroupIds::Player)
            home = area;
        else
            target = area;
    ASSERT_TRUE(home && target);
    home->SendUnitsToArea(target);
    world.Step(Dt);
    ASSERT_FALSE(gameplay->Units.empty());

    const UnitsManager::UnitData* look = UnitsManager::Instance()->LookOfGroup(GroupIds::Player);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->ID, "Undead_King");
    const Unit* unit = gameplay->Units.front();
    EXPECT_EQ(unit->MeshRenderer->sprite, look->Mesh);
    const glm::vec4 fighter = ColorSettingsGlobal::Instance()->Colors[3].colorFighter;
    EXPECT_EQ(unit->MeshRenderer->color, Color(fighter.r, fighter.g, fighter.b, fighter.a));
}

// The third level won, the menu that comes back opens the hero tutorial: the notice, then arrows
// to the portal, to its free summon and back to the heroes, each with the rest of the menu locked.
TEST_F(HeroesInMainScene, AfterTheThirdWinTheHeroTutorialLeadsThroughPortalAndHeroes)
{
    Progress::Game& game = Progress::game();
    // Undoes the fixture's setup: one level short of the heroes and with the tutorial still open,
    // so that the win below is what brings the level up to HeroesFromLevel.
    game.CurrentLevel = ProgressionManager::HeroesFromLevel - 1;
    game.TutorialUnitsDone = false;
    Load();
    Press("CanvasMenu/ButtonPlay");
    Run(1.5f);
    // Declares the win directly instead of fighting for it; the level is checked only after the
    // panel is closed and the menu has had time to return.
    GameplayManager::Instance()->OnGameWin();
    Press("CanvasHUD/PanelLevelComplete/Card/ButtonClose");
    Run(1.5f);
    ASSERT_EQ(game.CurrentLevel, ProgressionManager::HeroesFromLevel);
    ASSERT_TRUE(Shown("CanvasMenu/PanelUnitsAvailable")) << "the notice opens the tutorial";

    Press("CanvasMenu/PanelUnitsAvailable/Card/ButtonOk");
    Run(0.1f);
    EXPECT_TRUE(Shown("CanvasMenu/ButtonPortal/ObjTutorialArrow"));
    EXPECT_FALSE(Interactable("CanvasMenu/ButtonShop"));
    EXPECT_FALSE(Interactable("CanvasMenu/ButtonPlay"));

    Press("CanvasMenu/ButtonPortal");
    Run(0.6f);
    const std::string summon = "CanvasMenu/PanelCharacters/PanelPortal/Card/ObjPortal/ButtonPortalX1";
    EXPECT_FALSE(Shown("CanvasMenu/ButtonPortal/ObjTutorialArrow"));
    EXPECT_TRUE(Shown((summon + "/ObjTutorialArrow").c_str()));
    Press(summon.c_str());
    Run(0.1f);
    EXPECT_TRUE(Interactable("CanvasMenu/ButtonShop")) << "the summon frees the menu";
    Run(4.0f);
    // Down and up get a step each, so that a frame sees the pointer held before it is released.
    Input::SimulatePointerDown({10, 10});
    world.Step(Dt);
    Input::SimulatePointerUp({10, 10});
    world.Step(Dt);
    Press("CanvasMenu/PanelCharacters/PanelPortal/Card/ButtonClose");
    Run(0.1f);
    EXPECT_TRUE(Shown("CanvasMenu/ButtonUnits/ObjTutorialArrow")) << "back in the menu, on to the heroes";
    // The lock is back for the last leg, now on the portal that was the way forward before;
    // opening the heroes lifts it and marks the tutorial done.
    EXPECT_FALSE(Interactable("CanvasMenu/ButtonPortal"));

    Press("CanvasMenu/ButtonUnits");
    Run(0.1f);
    EXPECT_FALSE(Shown("CanvasMenu/ButtonUnits/ObjTutorialArrow"));
    EXPECT_TRUE(game.TutorialUnitsDone);
    EXPECT_TRUE(Interactable("CanvasMenu/ButtonPortal"));
}

}
