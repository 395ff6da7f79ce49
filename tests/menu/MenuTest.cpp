/*
 * Plays the menu through simulated presses and stepped frames, and checks how it hands over to a
 * battle and comes back, opens features, sells upgrades and runs the hero tutorial. The fixture
 * builds the game before a test body runs; the test then sets saved progress, presses a button by
 * its object path or calls the menu directly, runs some time and reads widgets, camera and save.
 * Progress, the ads manager and the video flags are reached through static accessors, not through
 * the fixture, so a test first sets the values its numbers depend on.
 */
#include "support/GameLoopFixture.h"

#include "battle/GameplayManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPanel.h"
#include "hud/HUD.h"
#include "menu/Menu.h"
#include "menu/ProgressionManager.h"
#include "progress/Progress.h"
#include "progress/UpgradeRules.h"
#include "services/AdsManager.h"
#include "world/LevelSettings.h"
#include "world/MapsManager.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

class MenuFlow : public GameLoopFixture {
protected:
    void SetUp() override { BuildGame({{{0, 0}, 1}, {{4, 0}, 2}}); }

    const Camera& View() const { return *gameplay->GameCamera; }

    // Finishes the video the game asked for, if it asked for one.
    static bool WatchVideo()
    {
        // The callback is taken out before it runs, so one request can be finished only once: a
        // second call without a new request finds null and returns false. A request made from
        // inside the callback would also survive, as nothing is cleared afterwards.
        AdsManager::Callback callback = std::exchange(AdsManager::Instance()->AdvertCallback, nullptr);
        if (!callback)
            return false;
        callback(true);
        return true;
    }

    struct TutorialScreens {
        GameObject* notice = nullptr;
    };

    // Stand-ins for the screens the tutorial walks through: plain panels and objects.
    TutorialScreens AddTutorialScreens()
    {
        // Panels and objects start inactive, so one found active later was switched on by the
        // tutorial or by the test itself. The world creates them under the menu canvas; the menu
        // and the tests only hold plain pointers.
        auto panel = [this](const char* name) {
            GameObject* object = world.CreateGameObject(name, menu->CanvasMenu->gameObject);
            object->SetActive(false);
            return object->AddComponent<UIPanel>();
        };
        auto object = [this](const char* name) {
            GameObject* made = world.CreateGameObject(name, menu->CanvasMenu->gameObject);
            made->SetActive(false);
            return made;
        };
        menu->Screens.PanelCharacters = panel("PanelCharacters");
        menu->Screens.PanelPortal = panel("PanelPortal");
        menu->TutorialUnits.ObjCards = object("ObjCards");
        menu->TutorialUnits.PanelUnitsAvailable = object("PanelUnitsAvailable");
        menu->TutorialUnits.ObjTutorialArrowPortal = object("ObjTutorialArrowPortal");
        menu->TutorialUnits.ObjTutorialArrowPortalSelectCard = object("ObjTutorialArrowPortalSelectCard");
        menu->TutorialUnits.ObjTutorialArrowUnits = object("ObjTutorialArrowUnits");
        // The tutorial gets two lists of buttons to lock. ButtonShop is in both, which makes it
        // the one the tests watch for locking and unlocking.
        menu->TutorialUnits.ButtonsToDisableMenuTutorialUnits = {menu->Screens.ButtonShop, menu->ButtonPlay};
        menu->TutorialUnits.ButtonsToDisableMenuTutorialUnits2 = {menu->Screens.ButtonShop};
        return {menu->TutorialUnits.PanelUnitsAvailable};
    }
    const Camera& LevelCamera() const { return *MapsManager::Instance()->Level(0, 0)->CameraForLevel; }
};

TEST_F(MenuFlow, PlayFadesToTheBattleAndGlidesToTheLevel)
{
    EXPECT_EQ(menu->textCurentLevel->text, "Level 1");
    Press("CanvasMenu/ButtonPlay");
    EXPECT_FALSE(menu->ButtonPlay->interactable);
    Run(0.6f);
    // The view must already be at the level 0.6 s after the press, while the canvases are checked
    // only after another 0.6 s. Position is compared exactly, so the glide has to end on the
    // target and not merely near it.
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

TEST_F(MenuFlow, WithReducedMotionTheViewIsAtTheLevelAtOnce)
{
    Progress::settings().IsReduceMotion = true;
    Press("CanvasMenu/ButtonPlay");
    // Two frames replace the 0.6 s of the animated case; the expected end state of the camera is
    // the same.
    Run(2 * Dt);
    EXPECT_FLOAT_EQ(View().orthographicSize, LevelCamera().orthographicSize);
    EXPECT_EQ(View().transform().position(), LevelCamera().transform().position());
    // The settings are static and not a member of the fixture, so the test puts the value back
    // itself. The checks above are EXPECTs, which carry on after a failure, so this line is still
    // reached.
    Progress::settings().IsReduceMotion = false;
}

// Leaving a battle while the menu is still fading out must not leave the menu hidden.
TEST_F(MenuFlow, LeavingDuringTheFadeBringsTheMenuBack)
{
    menu->Play(true);
    Run(0.3f);
    hud->Close();
    // This wait is much longer than what was left of the fade. A fade still running after Close
    // would have time to finish and hide the menu again, and the checks below would catch it.
    Run(1.5f);
    EXPECT_TRUE(menu->CanvasMenu->gameObject->activeSelf());
    EXPECT_EQ(menu->CanvasMenu->alpha, 1.0f);
    EXPECT_FALSE(hud->gameObject->activeSelf());
}

// Pause -> menu within the battle's first second cuts the battle canvas's fade-in short, which
// was the only thing that gave Play back: the menu that returns must start the next battle.
TEST_F(MenuFlow, PlayWorksAgainAfterABattleLeftInItsFirstSecond)
{
    Press("CanvasMenu/ButtonPlay");
    Run(0.3f);
    Press("CanvasHUD/ButtonPause");
    Press("CanvasHUD/PanelPause/Card/ButtonMenu");
    Run(1.5f);
    // The last check reads this same flag, so the first battle must be over here; otherwise the
    // test could pass without the second Play starting anything.
    ASSERT_FALSE(gameplay->IsGameActive);
    EXPECT_TRUE(menu->ButtonPlay->interactable);
    Press("CanvasMenu/ButtonPlay");
    Run(0.2f);
    EXPECT_TRUE(gameplay->IsGameActive) << "the second Play starts a battle";
}

TEST_F(MenuFlow, FeaturesUnlockWithTheLevelsWon)
{
    ProgressionManager* locks = ProgressionManager::Instance();
    struct Case {
        int won;
        bool missions, heroes, pvp;
    };
    // The thresholds are two wins for missions and achievements, three for portal, units and shop,
    // and four for PVP, ranking and profile. The rows for 0 and 1 show that one win opens nothing
    // yet.
    const Case cases[] = {{0, false, false, false},
                          {1, false, false, false},
                          {2, true, false, false},
                          {3, true, true, false},
                          {4, true, true, true}};
    for (const Case& c : cases) {
        Progress::game().CurrentLevel = c.won;
        // The same manager is set up again for each row, so it has to work out its locks from the
        // saved level each time and open what an earlier row had left closed.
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
        EXPECT_EQ(locks->ObjLockedProfile->activeSelf(), !c.pvp) << c.won;
    }
}

TEST(MenuFunnel, EveryEarlyLevelThenEveryFifth)
{
    for (int number = 1; number <= 30; ++number) {
        // Numbers here count from 1 as the player sees them, while IsFunnelLevel takes an index
        // from 0. Level 14 passes as an early one, 15 and 20 as multiples of five, and 16 does
        // not; level 20 is asked for as index 19.
        const bool expected = number < 15 || number % 5 == 0;
        EXPECT_EQ(MenuTransition::IsFunnelLevel(number - 1), expected) << "level " << number;
    }
}

// Each purchase is a level the card shows and the save keeps, and the next one costs more.
TEST_F(MenuFlow, BuyingAnUpgradeRaisesItsLevelAtARisingPrice)
{
    Progress::game().SetCoins(1000);
    // Cleared first so that the last check speaks for this test alone: a callback present by then
    // was set by one of the purchases.
    AdsManager::Instance()->AdvertCallback = nullptr;
    const char* buy = "CanvasMenu/Upgrades/UpgradeUnits/ButtonUpgradeUnitsBuy";
    Text* level = menu->Upgrades.TextUpgradeUnitsLevel;
    Text* price = UIFactory::LabelOf(*menu->Upgrades.ButtonUpgradeUnitsBuy);
    EXPECT_EQ(level->text, "Lv 0/5");
    EXPECT_EQ(price->text, "50");
    // Indexed by the level already owned, so it needs an entry for each level up to MaxLevel. The
    // five prices add up to 750, so the balance goes 950, 850, 700, 500, 250 and never falls short
    // of the next price.
    const int prices[] = {50, 100, 150, 200, 250};
    int coins = 1000;
    for (int bought = 0; bought < UpgradeRules::MaxLevel; ++bought) {
        Press(buy);
        coins -= prices[bought];
        EXPECT_EQ(Progress::game().Coins(), coins) << "level " << bought + 1;
        EXPECT_EQ(Progress::game().UpgradeUnits, bought + 1);
    }
    EXPECT_EQ(level->text, "Max");
    EXPECT_EQ(price->text, "Max");
    EXPECT_FALSE(menu->Upgrades.ButtonUpgradeUnitsBuy->interactable);
    // Called directly because the button is no longer interactable. This checks that the purchase
    // itself stops at the top level; the 250 coins left would still cover the last price.
    menu->UpgradeUnitsBuy();
    EXPECT_EQ(Progress::game().Coins(), coins) << "nothing is sold past the top level";
    EXPECT_EQ(Progress::game().UpgradeSpawn, 0) << "the other upgrades keep their levels";
    EXPECT_EQ(menu->Upgrades.TextUpgradeSpawnLevel->text, "Lv 0/5");
    EXPECT_FALSE(AdsManager::Instance()->AdvertCallback) << "no video while the coins reach";
}

TEST_F(MenuFlow, WithoutTheCoinsAnUpgradeIsOfferedForAVideoOncePerBattle)
{
    // One coin short of the first price of 50, so the buy button has to fall back to the video and
    // leave the balance as it is.
    Progress::game().SetCoins(49);
    Press("CanvasMenu/Upgrades/UpgradeUnits/ButtonUpgradeUnitsBuy");
    EXPECT_EQ(Progress::game().Coins(), 49);
    ASSERT_TRUE(WatchVideo()) << "the buy button asks for a video";
    EXPECT_FALSE(GameplayManager::CAN_WATCH_VIDEO_UPGRADE_UNITS);
    EXPECT_EQ(Progress::game().UpgradeUnits, 1) << "the video gives the level";

    // The units video was used through the buy button, and that counts for the video button too.
    // Spawn and profit have their own allowance and still ask for a video.
    Press("CanvasMenu/Upgrades/UpgradeUnits/ButtonUpgradeUnitsVideo");
    EXPECT_FALSE(WatchVideo()) << "the units video is used up";
    Press("CanvasMenu/Upgrades/UpgradeSpawn/ButtonUpgradeSpawnVideo");
    EXPECT_TRUE(WatchVideo());
    Press("CanvasMenu/Upgrades/UpgradeProfit/ButtonUpgradeProfitVideo");
    EXPECT_TRUE(WatchVideo());

    menu->Play(true);
    // The two waits close in on the moment of re-arming: still off at 0.9 s, on again at 1.1 s.
    Run(0.9f);
    EXPECT_FALSE(GameplayManager::CAN_WATCH_VIDEO_UPGRADE_UNITS);
    Run(0.2f);
    EXPECT_TRUE(GameplayManager::CAN_WATCH_VIDEO_UPGRADE_UNITS) << "re-armed a second into the battle";
    EXPECT_TRUE(GameplayManager::CAN_WATCH_VIDEO_UPGRADE_SPAWN);
}

TEST_F(MenuFlow, TheHeroTutorialLeadsThroughPortalAndHeroesOnce)
{
    TutorialScreens screens = AddTutorialScreens();
    Progress::game().CurrentLevel = 2;
    menu->ShowMenu(true);
    EXPECT_FALSE(screens.notice->activeSelf()) << "not before the third level is won";

    Progress::game().CurrentLevel = 3;
    menu->ShowMenu(true);
    Run(Dt);
    ASSERT_TRUE(screens.notice->activeSelf());
    // Switching the notice off stands in for the player closing it. The tutorial gets no call
    // about this and has to notice the change in the frames that follow.
    screens.notice->SetActive(false);
    Run(2 * Dt);
    EXPECT_FALSE(menu->Screens.ButtonShop->interactable) << "the rest of the menu waits";
    EXPECT_TRUE(menu->TutorialUnits.ObjTutorialArrowPortal->activeSelf());
    Press("CanvasMenu/ButtonPortal");
    Run(Dt);
    EXPECT_FALSE(menu->TutorialUnits.ObjTutorialArrowPortal->activeSelf());
    EXPECT_TRUE(menu->TutorialUnits.ObjTutorialArrowPortalSelectCard->activeSelf());
    // No real cards exist here, so the object is shown by hand. That step releases the locked
    // buttons, and the units arrow comes only once the characters panel is hidden.
    menu->TutorialUnits.ObjCards->SetActive(true);
    Run(2 * Dt);
    EXPECT_TRUE(menu->Screens.ButtonShop->interactable);
    menu->Screens.PanelCharacters->Hide();
    Run(2 * Dt);
    EXPECT_TRUE(menu->TutorialUnits.ObjTutorialArrowUnits->activeSelf());
    Press("CanvasMenu/ButtonUnits");
    Run(2 * Dt);
    EXPECT_FALSE(menu->TutorialUnits.ObjTutorialArrowUnits->activeSelf());
    EXPECT_TRUE(Progress::game().TutorialUnitsDone);

    // The progress still meets the three-win condition, so it is the saved TutorialUnitsDone that
    // keeps the notice closed.
    menu->ShowMenu(true);
    Run(Dt);
    EXPECT_FALSE(screens.notice->activeSelf()) << "never again";
}

// Play stops every routine of the menu, the tutorial's too: what the tutorial had put up (its
// arrow, its locks) must not outlive it.
TEST_F(MenuFlow, ABattleStartedDuringTheHeroTutorialTakesDownItsArrowsAndLocks)
{
    TutorialScreens screens = AddTutorialScreens();
    Progress::game().CurrentLevel = 3;
    menu->ShowMenu(true);
    Run(Dt);
    screens.notice->SetActive(false);
    Run(2 * Dt);
    // Both ASSERTs make sure the arrow and the lock are really in place before Play; without them
    // the checks after it could pass on a tutorial that never got this far.
    ASSERT_TRUE(menu->TutorialUnits.ObjTutorialArrowPortal->activeSelf());
    ASSERT_FALSE(menu->Screens.ButtonShop->interactable);

    menu->Play(true);
    Run(Dt);
    EXPECT_FALSE(menu->TutorialUnits.ObjTutorialArrowPortal->activeSelf());
    EXPECT_TRUE(menu->Screens.ButtonShop->interactable);
    EXPECT_FALSE(Progress::game().TutorialUnitsDone) << "it starts again with the next menu";
}

TEST_F(MenuFlow, BadgesWaitForTheMissionsToOpen)
{
    // One win is below the two that open the missions, so both badges must stay off.
    Progress::game().CurrentLevel = 1;
    Run(Dt);
    EXPECT_FALSE(menu->Screens.ObjMissionDone->activeSelf());
    EXPECT_FALSE(menu->Screens.ObjAchievementDone->activeSelf());
}

}
