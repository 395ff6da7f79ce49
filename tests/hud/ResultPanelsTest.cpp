/*
 * Takes a small campaign level into a win, a loss or a pause and checks what the panels do to
 * coins, level, time scale and board. SetUp builds the areas and starts play; a test then ends the
 * match through gameplay or presses a button by its scene path, and runs frames so that the way
 * back to the menu can finish. Reward draws and coin sums are checked by calling the HUD and the
 * win panel directly. Progress, the time scale and the ads manager are reached through static
 * access, so tests set the values they depend on.
 */
#include "support/GameLoopFixture.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "engine/core/Time.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/Perk.h"
#include "hud/HUD.h"
#include "hud/UIPanelLevelComplete.h"
#include "hud/UIPanelLevelLost.h"
#include "hud/UIPanelPause.h"
#include "menu/Menu.h"
#include "progress/Progress.h"
#include "services/AdsManager.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

constexpr const char* GameKey = "Progress+Game+_game";

class ResultPanels : public GameLoopFixture {
protected:
    void SetUp() override
    {
        // The order matters, because tests index into areas: areas[0] is the player's first area,
        // the one a boosted restart doubles.
        areas = BuildGame({{{0, 0}, 1}, {{4, 0}, 2}, {{0, 4}, 0}});
        menu->Play(true);
        // Gives the start of play time to finish; the first test expects IsGameActive right after
        // SetUp.
        Run(1.5f);
    }

    // Asks for an alpha of exactly 1, so a menu still fading in does not count as back. That is
    // why the callers run 1.2 seconds first.
    bool MenuBack() const
    {
        return menu->CanvasMenu->gameObject->activeSelf() && menu->CanvasMenu->alpha == 1.0f &&
               !hud->gameObject->activeSelf();
    }

    std::vector<Area*> areas;
};

TEST_F(ResultPanels, AWinPaysOnLeavingThePanelAndTheMenuSavesTheNextLevel)
{
    ASSERT_TRUE(gameplay->IsGameActive);
    gameplay->OnGameWin();
    EXPECT_EQ(Progress::game().CurrentLevel, 1);
    ASSERT_TRUE(hud->PanelLevelComplete->IsShown());
    // The reward is drawn from a set, so the test takes the amount from the panel and compares the
    // coins with it.
    const int reward = hud->PanelLevelComplete->rewardCoins;
    EXPECT_EQ(hud->PanelLevelComplete->TextCoins->text, std::to_string(reward));
    EXPECT_EQ(Progress::game().Coins(), 0) << "nothing is paid before the panel is left";

    Press("CanvasHUD/PanelLevelComplete/Card/ButtonClose");
    EXPECT_EQ(Progress::game().Coins(), reward);
    // Read before the run below, so the saved level does not depend on the return to the menu
    // having finished.
    EXPECT_NE(store->GetString(GameKey).find("<CurrentLevel>1</CurrentLevel>"), std::string::npos);
    Run(1.2f);
    EXPECT_TRUE(MenuBack());
    EXPECT_FALSE(gameplay->IsGameActive);
    for (const Area* area : areas)
        EXPECT_FALSE(area->IsActivated) << "the board is cleared";
}

TEST_F(ResultPanels, ALossPaysNothingAndKeepsTheLevel)
{
    gameplay->OnGameLost();
    ASSERT_TRUE(hud->PanelLose->IsShown());
    Press("CanvasHUD/PanelLose/Card/ButtonClose");
    Run(1.2f);
    EXPECT_TRUE(MenuBack());
    EXPECT_FALSE(hud->PanelLose->IsShown());
    EXPECT_EQ(Progress::game().CurrentLevel, 0);
    EXPECT_EQ(Progress::game().Coins(), 0);
}

TEST_F(ResultPanels, RewardsAreDrawnFromTheirSets)
{
    std::set<int> wins;
    std::set<int> losses;
    // With eleven equally likely rewards, the chance that 400 draws miss one of them is far below
    // one in a billion, so comparing the whole set gives a stable result.
    for (int i = 0; i < 400; ++i) {
        hud->OnWin();
        wins.insert(hud->PanelLevelComplete->rewardCoins);
    }
    EXPECT_EQ(wins, (std::set<int>{75, 80, 85, 90, 95, 100, 105, 110, 115, 120, 125}));

    // The lose reward reaches the lose panel only as its argument; the draw is the HUD's.
    class Recorder : public UIPanelReward {
    public:
        // A local class cannot use the test's local variables, so the set comes in as a pointer.
        // It must be assigned before the first Show.
        std::set<int>* seen = nullptr;
        void Show(int reward) override { seen->insert(reward); }
    };
    Recorder* recorder = world.CreateGameObject("Recorder")->AddComponent<Recorder>();
    recorder->seen = &losses;
    hud->PanelLosePVP = recorder;
    // With the flag false OnLose shows the PvP lose panel, whose place the recorder has just
    // taken.
    GameplayManager::IS_SINGLE_PLAYER = false;
    for (int i = 0; i < 400; ++i)
        hud->OnLose();
    // These equal the win rewards divided by four with the fraction dropped: 75 gives 18, 95 gives
    // 23 and 125 gives 31.
    EXPECT_EQ(losses, (std::set<int>{18, 20, 21, 22, 23, 25, 26, 27, 28, 30, 31}));
}

TEST_F(ResultPanels, TheMoneyPerkRoundsHalvesToEven)
{
    struct Case {
        float money;
        int reward;
        int paid;
    };
    // At 50 percent, 75, 85 and 95 come to 112.5, 127.5 and 142.5, and each half goes to its even
    // neighbour: 112, 128 and 142. Rounding halves up would fail the first and the last of these.
    const Case cases[] = {{0, 100, 100}, {25, 100, 125}, {50, 75, 112}, {50, 85, 128}, {50, 95, 142}, {20, 80, 96}};
    for (const Case& c : cases) {
        UnitDataDetails& hero = gameplay->Roster.PlayerAbilitiesData;
        // The zero case removes the perk itself and not just its amount.
        hero.Perks = c.money > 0 ? std::vector<Perk>{Perk::Money} : std::vector<Perk>{};
        hero.Money = c.money;
        EXPECT_EQ(UIPanelLevelComplete::WithMoneyPerk(c.reward), c.paid) << c.money << " % of " << c.reward;
    }
}

// The profit upgrade adds a tenth of the coins per level, on top of the hero's money perk.
TEST_F(ResultPanels, TheProfitUpgradeRaisesTheCoinsOfAWin)
{
    struct Case {
        int profit;
        int reward;
        int paid;
    };
    // Level 5 adds half: 75 becomes 112.5 and is paid as 112, while 125 becomes 187.5 and is paid
    // as 188, so halves go to even here too.
    for (const Case& c : {Case{0, 100, 100}, Case{1, 100, 110}, Case{5, 75, 112}, Case{5, 125, 188}}) {
        Progress::game().UpgradeProfit = c.profit;
        hud->PanelLevelComplete->Show(c.reward);
        EXPECT_EQ(hud->PanelLevelComplete->rewardCoins, c.paid) << "profit " << c.profit << " of " << c.reward;
        EXPECT_EQ(hud->PanelLevelComplete->TextCoins->text, std::to_string(c.paid));
    }
}

TEST_F(ResultPanels, MapProgressCountsTheLevelsOfTheMapWon)
{
    struct Case {
        int nextLevel;
        const char* percent;
        float fill;
    };
    // After a win CurrentLevel equals the number of levels won, and a map holds 13. Level 5 gives
    // 5/13, or 38 %; 13 fills the map, 14 starts the next one at 1/13, and 26 fills that. A plain
    // remainder would wrongly show 0 at 13 and 26.
    const Case cases[] = {
        {1, "8%", 1 / 13.0f}, {5, "38%", 5 / 13.0f}, {13, "100%", 1.0f}, {14, "8%", 1 / 13.0f}, {26, "100%", 1.0f}};
    for (const Case& c : cases) {
        Progress::game().CurrentLevel = c.nextLevel;
        hud->PanelLevelComplete->Show(100);
        EXPECT_EQ(hud->PanelLevelComplete->TextPercentNewLocation->text, c.percent) << c.nextLevel;
        EXPECT_FLOAT_EQ(hud->PanelLevelComplete->ImageFillNewLocation->fillAmount, c.fill) << c.nextLevel;
    }
}

TEST_F(ResultPanels, PauseFreezesTheBattleUntilContinue)
{
    const int before = areas[0]->UnitsCount;
    Press("CanvasHUD/ButtonPause");
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Run(2.0f);
    EXPECT_EQ(areas[0]->UnitsCount, before) << "no production while paused";
    Press("CanvasHUD/PanelPause/Card/ButtonContinue");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(hud->PanelPause->IsShown());
    // Same length as the paused run, so growth here proves that the paused stretch was long enough
    // for production to show.
    Run(2.0f);
    EXPECT_GT(areas[0]->UnitsCount, before);
}

TEST_F(ResultPanels, PauseRestartsTheLevelOrLeavesForTheMenu)
{
    // Lets production move the count away from its starting 10; otherwise the check after the
    // restart could pass without one.
    Run(3.0f);
    Press("CanvasHUD/ButtonPause");
    Press("CanvasHUD/PanelPause/Card/ButtonRestart");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // Read before the next run, since production would raise the count again.
    EXPECT_EQ(areas[0]->UnitsCount, 10) << "the level starts again";
    Run(Dt);
    EXPECT_TRUE(gameplay->IsGameActive);

    Press("CanvasHUD/ButtonPause");
    Press("CanvasHUD/PanelPause/Card/ButtonMenu");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Run(1.2f);
    EXPECT_TRUE(MenuBack());
    EXPECT_FALSE(gameplay->IsGameActive);
}

TEST_F(ResultPanels, ThePauseSoundButtonSwitchesTheMusic)
{
    Press("CanvasHUD/ButtonPause");
    UIPanelPause* pause = hud->PanelPause;
    EXPECT_TRUE(pause->ObjAudioOn->activeSelf());
    Press("CanvasHUD/PanelPause/Card/ButtonAudio");
    EXPECT_FALSE(Progress::settings().IsSound);
    EXPECT_FALSE(pause->ObjAudioOn->activeSelf());
    EXPECT_TRUE(pause->ObjAudioOff->activeSelf());
}

TEST_F(ResultPanels, TheTripleRewardPaysThreeTimesForAWatchedVideo)
{
    gameplay->OnGameWin();
    const int reward = hud->PanelLevelComplete->rewardCoins;
    // Emptied first, so the callback taken out below must have been registered after this point,
    // by the press.
    AdsManager::Instance()->AdvertCallback = nullptr;
    Press("CanvasHUD/PanelLevelComplete/Card/ButtonX3");
    EXPECT_TRUE(hud->PanelLevelComplete->IsShown()) << "open until the video answers";
    // The exchange empties the field before the callback runs, so no answered request stays
    // behind. The argument true reports the video as watched.
    std::exchange(AdsManager::Instance()->AdvertCallback, nullptr)(true);
    // Coins start at 0, so the total is exactly three rewards and not the plain one plus three.
    EXPECT_EQ(Progress::game().Coins(), 3 * reward);
    EXPECT_EQ(Progress::game().AdsWatchedTotal, 1);
    EXPECT_FALSE(hud->PanelLevelComplete->IsShown());
}

TEST_F(ResultPanels, ARestartWithBoostDoublesThePlayersFirstArea)
{
    gameplay->OnGameLost();
    AdsManager::Instance()->AdvertCallback = nullptr;
    Press("CanvasHUD/PanelLose/Card/ButtonRestartBoost");
    std::exchange(AdsManager::Instance()->AdvertCallback, nullptr)(true);
    EXPECT_FALSE(hud->PanelLose->IsShown());
    // The restart puts 10 units in an area and the boost makes that 20 in this one alone. The
    // counts are read before another frame can add production.
    EXPECT_EQ(areas[0]->UnitsCount, 20);
    EXPECT_EQ(areas[1]->UnitsCount, 10);
    EXPECT_EQ(areas[2]->UnitsCount, 10);
    Run(Dt);
    EXPECT_TRUE(gameplay->IsGameActive);
}

TEST_F(ResultPanels, AnInterstitialFollowsAPauseRestartOnlyAfterFiftySeconds)
{
    AdsManager* ads = AdsManager::Instance();
    // Written directly instead of running the time out: 49 stays under the limit, and 50 below
    // reaches it.
    ads->interstitialTimer = 49.0f;
    Press("CanvasHUD/ButtonPause");
    Press("CanvasHUD/PanelPause/Card/ButtonRestart");
    EXPECT_GT(ads->interstitialTimer, 0.0f) << "too soon: no interstitial";
    ads->interstitialTimer = 50.0f;
    Press("CanvasHUD/ButtonPause");
    Press("CanvasHUD/PanelPause/Card/ButtonRestart");
    EXPECT_LT(ads->interstitialTimer, 1.0f) << "an interstitial was shown and the pacing restarted";
}

// The pairs 74/75 and 124/125 pin each step of the label to its exact argument.
TEST(ExtraUnitsLabel, GrowsWithTheCampaign)
{
    EXPECT_STREQ(HUD::ExtraUnitsLabel(0), "+100\nUnits");
    EXPECT_STREQ(HUD::ExtraUnitsLabel(74), "+100\nUnits");
    EXPECT_STREQ(HUD::ExtraUnitsLabel(75), "+200\nUnits");
    EXPECT_STREQ(HUD::ExtraUnitsLabel(124), "+200\nUnits");
    EXPECT_STREQ(HUD::ExtraUnitsLabel(125), "+300\nUnits");
}

}
