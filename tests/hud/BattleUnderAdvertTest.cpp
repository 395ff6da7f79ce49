/*
 * Checks that a battle set up while an advert covers the screen stays frozen until the advert is
 * closed. Each test brings up an advert from a HUD button, takes a snapshot of the unit counts,
 * lets time run, and compares: equal counts mean that the battle waited, different ones that it
 * moved on.
 */
#include "support/GameLoopFixture.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "common/GameSettings.h"
#include "engine/ads/AdNetwork.h"
#include "engine/ads/AdOverlay.h"
#include "engine/core/Time.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "hud/HUD.h"
#include "hud/UIPanelLevelLost.h"
#include "menu/Menu.h"
#include "services/AdsManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

// The game loop over the simulated ad network, every advert filled at once; an interstitial can
// be closed after 2 seconds, a video pays after 5.
class BattleUnderAdvert : public GameLoopFixture {
protected:
    void SetUp() override
    {
        // Adverts load without delay or failure, so the overlay is there right after the press.
        // The network is built from these settings, which is why they are filled in first.
        Settings settings = GameSettings::Make();
        settings.Set(Settings::AdFillRate, "1");
        settings.Set(Settings::AdLatencySeconds, "0");
        settings.Set(Settings::AdVideoSeconds, "5");
        settings.Set(Settings::AdInterstitialSeconds, "2");
        world.AddSystem(std::make_unique<MainThreadDispatcher>());
        world.AddSystem(std::make_unique<AdNetwork>(world, settings));
        world.SetService(std::make_unique<Settings>(settings));
        world.SetService(std::make_unique<Reachability>(true));
        // A fixed date keeps the run independent of the day it takes place.
        world.clock.Set(std::chrono::sys_days{std::chrono::March / 14 / 2026});
        world.CreateGameObject("AdsManager")->AddComponent<AdsManager>();
        areas = BuildGame({{{0, 0}, 1}, {{4, 0}, 2}, {{0, 4}, 0}});
        menu->Play(true);
        // Gets past the opening of the level, so that the tests start in a running battle.
        Run(3.0f);
        ASSERT_TRUE(gameplay->IsGameActive);
    }

    // Counts in the order of `areas`, so two snapshots can be compared directly.
    std::vector<int> Garrisons() const
    {
        std::vector<int> counts;
        for (const Area* area : areas)
            counts.push_back(area->UnitsCount);
        return counts;
    }

    // Null when no advert is on screen.
    AdOverlay* Advert() const { return world.FindObjectOfType<AdOverlay>(); }

    std::vector<Area*> areas;
};

TEST_F(BattleUnderAdvert, ALevelRestartedUnderAnInterstitialWaitsForItToClose)
{
    // Puts the pacing timer at its limit, so that the restart is due an interstitial at once.
    AdsManager::Instance()->interstitialTimer = AdsManager::InterstitialPacingSeconds;
    Press("CanvasHUD/ButtonPause");
    Press("CanvasHUD/PanelPause/Card/ButtonRestart");
    ASSERT_NE(Advert(), nullptr) << "the restart shows an interstitial";
    const std::vector<int> opened = Garrisons();
    EXPECT_EQ(Time::timeScale(), 0.0f);

    // Longer than the 2 seconds before an interstitial can be closed, so the press below is
    // accepted.
    Run(4.0f);
    EXPECT_EQ(Garrisons(), opened) << "no production and no enemy move under the advert";
    Press("AdOverlay/TopBar/ButtonClose");
    EXPECT_EQ(Garrisons(), opened) << "the battle starts when the advert has closed";
    // One step for the overlay to go and the time scale to return; the counts above are read
    // before it.
    Run(Dt);
    EXPECT_EQ(Advert(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Run(3.0f);
    EXPECT_NE(Garrisons(), opened) << "and then runs";
}

TEST_F(BattleUnderAdvert, ARetryWithTwentyUnitsWaitsForTheRewardCardToClose)
{
    gameplay->OnGameLost();
    Press("CanvasHUD/PanelLose/Card/ButtonRestartBoost");
    ASSERT_NE(Advert(), nullptr);
    // Past the 5 seconds of the video: the reward is granted, but the overlay stays up with its
    // card until the player closes it.
    Run(6.0f);
    ASSERT_NE(Advert(), nullptr);
    EXPECT_EQ(Advert()->TextCountdown->text, "Reward earned!");
    EXPECT_FALSE(hud->PanelLose->IsShown());
    EXPECT_EQ(areas[0]->UnitsCount, 20) << "the boosted level is set up when the reward is earned";
    const std::vector<int> earned = Garrisons();
    Run(3.0f);
    EXPECT_EQ(Garrisons(), earned) << "but does not run behind the card";

    Press("AdOverlay/TopBar/ButtonClose");
    Run(3.0f);
    EXPECT_NE(Garrisons(), earned);
}

}
