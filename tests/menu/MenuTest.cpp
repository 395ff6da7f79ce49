#include "support/GameLoopFixture.h"

#include "battle/GameplayManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/HUD.h"
#include "menu/Menu.h"
#include "menu/ProgressionManager.h"
#include "progress/Progress.h"
#include "world/LevelSettings.h"
#include "world/MapsManager.h"

#include <gtest/gtest.h>

namespace {

class MenuFlow : public GameLoopFixture {
protected:
    void SetUp() override { BuildGame({{{0, 0}, 1}, {{4, 0}, 2}}); }

    const Camera& View() const { return *gameplay->GameCamera; }
    const Camera& LevelCamera() const { return *MapsManager::Instance()->Level(0, 0)->CameraForLevel; }
};

TEST_F(MenuFlow, PlayFadesToTheBattleAndGlidesToTheLevel)
{
    EXPECT_EQ(menu->textCurentLevel->text, "Level 1");
    Press("CanvasMenu/ButtonPlay");
    EXPECT_FALSE(menu->ButtonPlay->interactable);
    Run(0.6f);
    EXPECT_FLOAT_EQ(View().orthographicSize, LevelCamera().orthographicSize);
    EXPECT_EQ(View().transform().position(), LevelCamera().transform().position());
    Run(0.6f);
    EXPECT_TRUE(gameplay->IsGameActive);
    EXPECT_FALSE(menu->CanvasMenu->gameObject->activeSelf());
    EXPECT_TRUE(hud->gameObject->activeSelf());
    EXPECT_EQ(menu->CanvasHUD->alpha, 1.0f);
    EXPECT_TRUE(menu->ButtonPlay->interactable);
    EXPECT_TRUE(hud->ButtonPause->gameObject->activeSelf());
    EXPECT_FALSE(hud->ButtonPVPRetreat->gameObject->activeSelf());
}

// Leaving a battle while the menu is still fading out must not leave the menu hidden.
TEST_F(MenuFlow, LeavingDuringTheFadeBringsTheMenuBack)
{
    menu->Play(true);
    Run(0.3f);
    hud->Close();
    Run(1.5f);
    EXPECT_TRUE(menu->CanvasMenu->gameObject->activeSelf());
    EXPECT_EQ(menu->CanvasMenu->alpha, 1.0f);
    EXPECT_FALSE(hud->gameObject->activeSelf());
}

TEST_F(MenuFlow, FeaturesUnlockWithTheLevelsWon)
{
    ProgressionManager* locks = ProgressionManager::Instance();
    struct Case {
        int won;
        bool missions, heroes, pvp;
    };
    const Case cases[] = {{0, false, false, false}, {1, false, false, false}, {2, true, false, false},
                          {3, true, true, false},   {4, true, true, true}};
    for (const Case& c : cases) {
        Progress::game().CurrentLevel = c.won;
        locks->Setup();
        EXPECT_EQ(locks->ButtonQuests->interactable, c.missions) << c.won;
        EXPECT_EQ(locks->ButtonAchievements->interactable, c.missions) << c.won;
        EXPECT_EQ(locks->ObjLockedQuests->activeSelf(), !c.missions) << c.won;
        EXPECT_EQ(locks->ImageQuests->color == Color::White(), c.missions) << c.won;
        for (Button* button : {locks->ButtonPortal, locks->ButtonUnits, locks->ButtonShop})
            EXPECT_EQ(button->interactable, c.heroes) << c.won;
        EXPECT_EQ(locks->ObjLockedShop->activeSelf(), !c.heroes) << c.won;
        for (Button* button : {locks->ButtonPVP, locks->ButtonRanking, locks->ButtonProfile})
            EXPECT_EQ(button->interactable, c.pvp) << c.won;
        EXPECT_EQ(locks->ObjLockedPVP->activeSelf(), !c.pvp) << c.won;
    }
}

TEST(MenuFunnel, EveryEarlyLevelThenEveryFifth)
{
    for (int number = 1; number <= 30; ++number) {
        const bool expected = number < 15 || number % 5 == 0;
        EXPECT_EQ(Menu::IsFunnelLevel(number - 1), expected) << "level " << number;
    }
}

TEST_F(MenuFlow, BuyingAnUpgradeCostsFiftyCoins)
{
    Progress::game().SetCoins(500);
    for (int i = 0; i < 10; ++i)
        Press("CanvasMenu/Upgrades/UpgradeUnits/ButtonUpgradeUnitsBuy");
    EXPECT_EQ(Progress::game().Coins(), 0);
    EXPECT_EQ(menu->textCurentLevel->text, "Level 1");
}

}
