/*
 * Runs the second network's ad manager with small functions bound in place of the network. Each
 * test builds one launch, steps frames where time matters, and reads the log, the number of
 * interstitials asked for and the answers received. The bound interstitial function never answers,
 * so whatever lands in the answers comes from the manager itself.
 */
#include "services/IronSoureAdsManager.h"

#include "common/DebugVORN.h"
#include "progress/Progress.h"
#include "scenes/AdsPanels.h"
#include "services/AdsPreloader.h"
#include "support/GameLaunch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

// Its lambdas capture this, both the binding and those made by Answer(), so a launch must stay
// where it was built for as long as the manager can call them.
struct SecondNetworkLaunch : GameLaunch {
    explicit SecondNetworkLaunch(const TempDataFolder& folder) : GameLaunch(folder)
    {
        DebugVORN::IsDebug = true;
        ads = world.CreateGameObject("IronSoureAdsManager")->AddComponent<IronSoureAdsManager>();
        ads->Bindings.ShowInterstitial = [this] { ++interstitialsAsked; };
    }
    void Run(float seconds)
    {
        for (long frames = std::lround(seconds * 60.0f); frames > 0; --frames)
            world.Step(1.0f / 60.0f);
    }
    IronSoureAdsManager* ads = nullptr;
    int interstitialsAsked = 0;
    std::vector<bool> answers;
    IronSoureAdsManager::Callback Answer()
    {
        return [this](bool value) { answers.push_back(value); };
    }
};

TEST(IronSoureAdsManagerTest, InterstitialsWaitForLevelFourAndEightySecondsAndASkippedOneAnswersAtOnce)
{
    TempDataFolder folder;
    SecondNetworkLaunch launch(folder);
    IronSoureAdsManager& ads = *launch.ads;
    launch.Run(30.0f);
    Progress::game().CurrentLevel = 3;
    // Below level 4 the call ends silently, with neither an answer nor a log line.
    ads.TryToShowInterstitial(launch.Answer());
    EXPECT_TRUE(launch.answers.empty());
    EXPECT_FALSE(launch.world.log.Contains("TryToShowInterstitial"));

    Progress::game().CurrentLevel = 4;
    // Level 4 is enough but only 30 s have passed, so the manager answers true by itself and shows
    // nothing. The caller can go on as if an advert had ended.
    ads.TryToShowInterstitial(launch.Answer());
    EXPECT_EQ(launch.answers, std::vector<bool>{true});
    EXPECT_EQ(launch.interstitialsAsked, 0);
    EXPECT_TRUE(launch.world.log.Contains("TryToShowInterstitial Timer="));
    EXPECT_TRUE(launch.world.log.Contains(" = False"));

    // 30 + 50.1 = 80.1 s, just past the eighty; the extra tenth, six frames, covers rounding in
    // the summed frame times.
    launch.Run(50.1f);
    EXPECT_TRUE(ads.CanShowInterstitial());
    ads.TryToShowInterstitial(launch.Answer());
    EXPECT_EQ(launch.interstitialsAsked, 1);
    EXPECT_EQ(launch.answers.size(), 1u) << "the network would answer a shown one";
}

TEST(IronSoureAdsManagerTest, HidingTheAdLoaderClosesTheOverlayAndEndsTheWait)
{
    TempDataFolder folder;
    SecondNetworkLaunch launch(folder);
    // Registered before the first Instance() call, which needs this resource: without it the call
    // returns null, as the last test shows.
    AdsPanels::RegisterLoadingOverlay(launch.world);
    AdsPreloader* preloader = AdsPreloader::Instance();
    ASSERT_NE(preloader, nullptr);
    EXPECT_EQ(AdsPreloader::Instance(), preloader) << "one overlay per run";
    preloader->Show();
    EXPECT_TRUE(preloader->Root->activeSelf());

    IronSoureAdsManager& ads = *launch.ads;
    // The wait is set up by hand, coroutine and flag, so that HideAdLoader has both to clear.
    ads.WaitForAd();
    ads.IsWaitingForAd = true;
    ads.HideAdLoader();
    EXPECT_FALSE(preloader->Root->activeSelf());
    EXPECT_FALSE(ads.IsWaitingForAd);
    EXPECT_FALSE(ads.waitCoroutine);
    // The closing log line is looked for after six frames, while the overlay and the wait must be
    // gone as soon as the call returns.
    launch.Run(0.1f);
    EXPECT_TRUE(launch.world.log.Contains("Hide Ad Loader END"));
}

TEST(IronSoureAdsManagerTest, AFailingBindingIsLoggedAndPlayGoesOn)
{
    TempDataFolder folder;
    SecondNetworkLaunch launch(folder);
    // The test has no try block: the manager must catch the exception itself and log its text, or
    // the test would fail here.
    launch.ads->Bindings.ShowBanner = [] { throw std::runtime_error("no second network here"); };
    launch.ads->ShowBanner();
    launch.ads->HideBanner(); // unbound: nothing
    EXPECT_TRUE(launch.world.log.Contains("no second network here"));
    EXPECT_EQ(AdsPreloader::Instance(), nullptr) << "no resource registered in this run";
    EXPECT_TRUE(launch.world.log.Contains("[AdsPreloader] no resource 'CanvasAdsLoading'"));
}

}
