/*
 * Checks when adverts may show, when a callback is paid, and what the manager does without fill, a
 * connection or a network. A fill rate of 0 or 1 makes loading predictable. Run lets time pass,
 * CloseAdvert and Press act for the player, and the results are read from the manager, the log and
 * a CallbackLog. Loading begins with the launch itself, so a test lets some time pass before it
 * expects an advert to be there.
 */
#include "services/AdsManager.h"

#include "AdsTestLaunch.h"
#include "common/GameSettings.h"
#include "engine/core/Time.h"
#include "progress/Progress.h"
#include "support/NoticeShown.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Every call a feature's callback received, and on which thread.
struct CallbackLog {
    std::vector<bool> values;
    bool offMainThread = false;
    // The callback points back at this log, which must outlive any call to it. The thread that
    // calls Take counts as the main one, so Take belongs in the test's own thread.
    AdsManager::Callback Take()
    {
        return [this, main = std::this_thread::get_id()](bool value) {
            values.push_back(value);
            offMainThread = offMainThread || std::this_thread::get_id() != main;
        };
    }
};

// The first interstitial is due after 10 seconds and the next 50 seconds after an attempt. Both
// fill rates go through the same steps, because an attempt that shows nothing must restart the
// wait just as a shown advert does.
TEST(AdsManagerTest, InterstitialPacingRunsOnScaledTimeWhetherOrNotAnAdvertShows)
{
    for (const char* fill : {"0", "1"}) {
        SCOPED_TRACE(std::string("fill rate ") + fill);
        TempDataFolder folder;
        AdsTestLaunch launch(folder, {{Settings::AdFillRate, fill}});
        AdsManager& ads = *launch.ads;
        EXPECT_FALSE(ads.CanShowInterstitial());
        launch.Run(9.9f);
        EXPECT_FALSE(ads.CanShowInterstitial());
        CallbackLog early;
        ads.TryToShowInterstitial(early.Take()); // too soon: nothing, not even the timer restarts
        // 9.9 + 0.2 = 10.1 seconds since the launch. Had the early attempt restarted the timer,
        // only 0.2 would have passed.
        launch.Run(0.2f);
        EXPECT_TRUE(ads.CanShowInterstitial());
        EXPECT_FALSE(launch.network().IsPresenting());

        ads.TryToShowInterstitial();
        EXPECT_EQ(launch.network().IsPresenting(), fill == std::string("1"));
        EXPECT_FALSE(ads.CanShowInterstitial());
        // At scale 0 these 120 seconds add nothing to the wait, though they are more than twice
        // its length.
        Time::SetTimeScale(0.0f);
        launch.Run(120.0f);
        EXPECT_FALSE(ads.CanShowInterstitial()) << "the pause menu holds the pacing";
        Time::SetTimeScale(1.0f);
        if (fill == std::string("1")) {
            launch.Run(60.0f);
            EXPECT_FALSE(ads.CanShowInterstitial()) << "so does the advert on screen";
            EXPECT_TRUE(launch.CloseAdvert());
        }
        // Neither the pause nor the 60 seconds under the advert counted, so the wait is still
        // whole: 49.8 is too short, 49.8 + 0.3 = 50.1 is enough.
        launch.Run(49.8f);
        EXPECT_FALSE(ads.CanShowInterstitial());
        launch.Run(0.3f);
        EXPECT_TRUE(ads.CanShowInterstitial());
        EXPECT_TRUE(early.values.empty());
    }
}

TEST(AdsManagerTest, AVideoAskedForWhenNoneCanBeShownSaysSoBriefly)
{
    struct Case {
        const char* name;
        const char* fill;
        bool online;
    };
    // Two separate causes: the first is online but never filled, the second would be filled but
    // has no connection.
    for (const Case& c : {Case{"not filled", "0", true}, Case{"offline", "1", false}}) {
        SCOPED_TRACE(c.name);
        TempDataFolder folder;
        AdsTestLaunch launch(folder, {{Settings::AdFillRate, c.fill}});
        launch.world.Service<Reachability>()->SetReachable(c.online);
        launch.Run(2.0f);
        CallbackLog log;
        launch.ads->ShowRewarded(log.Take());
        EXPECT_FALSE(launch.network().IsPresenting());
        EXPECT_EQ(NoticeShown(launch.world), AdsManager::NoVideoNotice);
        launch.Run(ShortNotice::ShownSeconds + 0.1f);
        EXPECT_EQ(NoticeShown(launch.world), "") << "it goes by itself";
        EXPECT_TRUE(log.values.empty()) << "and nothing is paid";
    }
}

TEST(AdsManagerTest, RequestsOfAFormatAreThrottledToOneEveryThreeSeconds)
{
    TempDataFolder folder;
    AdsTestLaunch launch(folder, {{Settings::AdFillRate, "1"}});
    AdsManager& ads = *launch.ads;
    launch.Run(3.5f);
    // Holding the old adverts keeps their addresses in use, so a new advert cannot land on one and
    // look like the same object.
    const std::shared_ptr<RewardedAd> first = ads.rewarded;
    ads.RequestRewarded();
    const std::shared_ptr<RewardedAd> second = ads.rewarded;
    EXPECT_NE(second, first);
    // The second request was at 3.5 seconds. This one comes at 4.5 and is skipped, the next at
    // 6.6, which is 3.1 after the last one let through.
    launch.Run(1.0f);
    ads.RequestRewarded();
    EXPECT_EQ(ads.rewarded, second) << "skipped one second after the last";
    // The launch's own request and the two made here: a skipped request is logged too, so the
    // count says nothing about how many went out.
    EXPECT_EQ(launch.world.log.CountContaining("RequestRewarded"), 3u);
    launch.Run(2.1f);
    ads.RequestRewarded();
    const std::shared_ptr<RewardedAd> third = ads.rewarded;
    EXPECT_NE(third, second);

    // A device clock set back a day must not hold the requests up for a day.
    launch.MoveClockOn(-24.0);
    // The clock now reads almost a day before the last request, so the time since then is
    // negative. That is less than three seconds, yet the request has to pass.
    ads.RequestRewarded();
    EXPECT_NE(ads.rewarded, third);
}

// ShowRewarded finds no video, shows the interstitial in its place and hands it the callback. An
// interstitial has no reward event to wait for, so closing it is what pays.
TEST(AdsManagerTest, AnInterstitialStandsInForAMissingVideoAndItsClosePays)
{
    TempDataFolder folder;
    // A rewarded ad unit without an id never fills, so only the interstitial is there.
    AdsTestLaunch launch(folder, {{Settings::AdFillRate, "1"}, {GameSettings::AdUnitRewarded, ""}});
    AdsManager& ads = *launch.ads;
    launch.Run(1.0f);
    ASSERT_TRUE(ads.IsInterstitialAdLoaded());
    CallbackLog paid;
    ads.ShowRewarded(paid.Take());
    EXPECT_TRUE(launch.world.log.Contains("ShowRewarded : False"));
    EXPECT_TRUE(launch.world.log.Contains("ShowInterstitial : True"));
    EXPECT_FALSE(ads.CanShowInterstitial()) << "the stand-in restarts the pacing";
    // Time on screen alone must not pay; the callback stays silent until the close below.
    launch.Run(2.5f);
    EXPECT_TRUE(paid.values.empty());
    ASSERT_TRUE(launch.CloseAdvert());
    launch.Run(0.1f);
    EXPECT_EQ(paid.values, std::vector<bool>{true});
    EXPECT_FALSE(paid.offMainThread);
    EXPECT_EQ(Progress::game().AdsWatchedTotal, 1);
    EXPECT_TRUE(launch.world.log.Contains("OnInterstitialClosed"));
}

TEST(AdsManagerTest, AVideoLeftEarlyNeverPaysAndALaterOnePaysOnlyItsOwnCallback)
{
    TempDataFolder folder;
    AdsTestLaunch launch(folder, {{Settings::AdFillRate, "1"}});
    AdsManager& ads = *launch.ads;
    launch.Run(1.0f);
    // One log for each showing, so a reward that reaches the wrong callback is seen.
    CallbackLog left, watched;
    ads.ShowRewarded(left.Take());
    ASSERT_TRUE(launch.network().IsPresenting());
    launch.Run(3.0f);
    ASSERT_TRUE(launch.CloseAdvert()) << "a rewarded video can be left at any time";
    // The launch asked for its video at about 0 and this close comes at 1.0 + 3.0 = 4.0 seconds,
    // so the three-second throttle lets the reload through.
    launch.Run(1.0f); // the close reloads, past the throttle
    ASSERT_TRUE(ads.rewarded->IsLoaded());

    ads.ShowRewarded(watched.Take());
    // Long enough for the video to end, whereas the first was left after 3.0 seconds.
    launch.Run(5.2f);
    EXPECT_EQ(watched.values, std::vector<bool>{true}) << "paid when the video ends, before it is closed";
    ASSERT_TRUE(launch.CloseAdvert());
    launch.Run(1.0f);
    // Checked again after the second close: the abandoned callback must not be paid late, nor the
    // other one twice.
    EXPECT_TRUE(left.values.empty());
    EXPECT_EQ(watched.values, std::vector<bool>{true});
    EXPECT_FALSE(watched.offMainThread);
    EXPECT_TRUE(launch.world.log.Contains("OnRewardedCompleteReward 1"));
    EXPECT_EQ(launch.world.log.CountContaining("OnRewardedClose"), 2u);
}

TEST(AdsManagerTest, AppOpenAdvertsShowOnReturnOnlyOutsideTheStartSceneAndBeforeTheyExpire)
{
    struct Case {
        const char* scene;
        double hoursLater;
        bool shown;
    };
    // The first two cases lie either side of a four-hour lifetime. The third has a fresh advert,
    // so only the scene can be what keeps it from showing.
    for (const Case& c : {Case{"Map2_Dev", 3.9, true}, Case{"Map2_Dev", 4.1, false}, Case{"Init", 0.0, false}}) {
        SCOPED_TRACE(std::string(c.scene) + " after " + std::to_string(c.hoursLater) + " h");
        TempDataFolder folder;
        AdsTestLaunch launch(folder, {{Settings::AdFillRate, "1"}});
        launch.Run(1.0f);
        ASSERT_TRUE(launch.ads->appOpenAd);
        // The Init case loads nothing and stays in the scene where the launch begins.
        if (std::string(c.scene) != "Init")
            launch.world.LoadScene(c.scene);
        launch.MoveClockOn(c.hoursLater);
        // Focus lost and regained stands for leaving the game and coming back; the return is what
        // offers the advert.
        launch.world.SendApplicationFocus(false);
        launch.world.SendApplicationFocus(true);
        launch.Run(0.1f);
        EXPECT_TRUE(launch.world.log.Contains("App State changed to : Background"));
        EXPECT_TRUE(launch.world.log.Contains("App State changed to : Foreground"));
        EXPECT_EQ(launch.network().IsPresenting(), c.shown);
        EXPECT_EQ(launch.world.log.Contains("App open ad full screen content opened."), c.shown);
    }
}

TEST(AdsManagerTest, AShownAppOpenAdvertReportsItsEventsAndIsReplacedWhenClosed)
{
    TempDataFolder folder;
    AdsTestLaunch launch(folder, {{Settings::AdFillRate, "1"}});
    launch.Run(1.0f);
    launch.world.LoadScene("Map2_Dev");
    launch.ads->ShowAppOpenAd();
    launch.Run(0.1f);
    ASSERT_TRUE(launch.Press("Card/ButtonLearnMore"));
    launch.Run(2.0f);
    ASSERT_TRUE(launch.CloseAdvert());
    launch.Run(1.0f);
    for (const char* line :
         {"Showing app open ad.", "App open ad full screen content opened.", "App open ad recorded an impression.",
          "App open ad paid 2500 USD.", "App open ad was clicked.", "App open ad full screen content closed."})
        EXPECT_TRUE(launch.world.log.Contains(line)) << line;
    // One load from the launch and one from the close, which puts a new advert in place of the
    // used one.
    EXPECT_EQ(launch.world.log.CountContaining("App open ad loaded with response : "), 2u);
    ASSERT_TRUE(launch.ads->appOpenAd);
    EXPECT_TRUE(launch.ads->appOpenAd->CanShowAd());
}

TEST(AdsManagerTest, WithoutFillEveryFormatFailsWithItsReasonRetriesThrottledAndPaysNothing)
{
    TempDataFolder folder;
    AdsTestLaunch launch(folder, {{Settings::AdFillRate, "0"}});
    AdsManager& ads = *launch.ads;
    CallbackLog paid;
    // Past the three-second throttle, so the requests made by the two show calls below are let
    // through.
    launch.Run(3.5f);
    ads.ShowRewarded(paid.Take());
    ads.ShowInterstitial(paid.Take());
    // Long enough to reveal a retry on a timer, which would raise the counts below.
    launch.Run(10.0f);
    const Logger& log = launch.world.log;
    for (const char* failure :
         {"OnBannerFailedToLoad -> No fill", "OnInterstitialFailedToLoad -> No fill",
          "OnRewardedFailedToLoad -> No fill", "app open ad failed to load an ad with error : No fill"})
        EXPECT_TRUE(log.Contains(failure)) << failure;
    // Each failure comes half a second after its request, so its retry is skipped; the show
    // requests came later than three seconds and passed.
    EXPECT_EQ(log.CountContaining("OnRewardedFailedToLoad"), 2u);
    // Neither show call concerns the banner, so the launch's request is its only one.
    EXPECT_EQ(log.CountContaining("OnBannerFailedToLoad"), 1u);
    EXPECT_FALSE(launch.network().IsPresenting());
    EXPECT_TRUE(paid.values.empty());
    // No fill is an ordinary answer from the network; this tag is kept for operations that break,
    // as they do without a network.
    EXPECT_FALSE(log.Contains("[ADS_Manager_Error]"));
}

TEST(AdsManagerTest, TheBannerShowsItselfOnLoadHidesOnRequestAndGoesAtQuit)
{
    TempDataFolder folder;
    AdsTestLaunch launch(folder, {{Settings::AdFillRate, "1"}});
    launch.Run(1.0f);
    // Nothing has called ShowBanner yet: the loaded banner put itself on screen.
    EXPECT_NE(launch.world.Find("AdBanner/Strip"), nullptr);
    launch.ads->HideBanner();
    launch.Run(0.1f);
    EXPECT_EQ(launch.world.Find("AdBanner/Strip"), nullptr);
    launch.ads->ShowBanner();
    launch.Run(0.1f);
    EXPECT_NE(launch.world.Find("AdBanner/Strip"), nullptr);
    launch.world.Quit();
    launch.Run(0.1f);
    EXPECT_EQ(launch.world.Find("AdBanner/Strip"), nullptr);
    // Quitting drops the loaded interstitial as well as the banner.
    EXPECT_FALSE(launch.ads->IsInterstitialAdLoaded());
}

TEST(AdsManagerTest, WithoutANetworkEveryOperationLogsItsTagAndPlayGoesOn)
{
    TempDataFolder folder;
    // A plain launch has no advert network, so the manager is added by hand and its operations run
    // into the gap.
    GameLaunch launch(folder);
    auto* ads = launch.world.CreateGameObject("AdsManager")->AddComponent<AdsManager>();
    CallbackLog paid;
    ads->ShowRewarded(paid.Take());
    ads->ShowInterstitial();
    ads->ShowAppOpenAd();
    // None of the calls above is for a banner, so the RequestBanner tag has to come from the
    // manager's own start.
    launch.world.Step(AdsTestLaunch::Step);
    for (const char* tag : {"[AdsManager] EXCEPTION ->>> ", "[ADS_Manager_Error] -> RequestBanner ",
                            "[ADS_Manager_Error] -> RequestInterstitial ", "[ADS_Manager_Error] -> RequestRewarded ",
                            "[ADS_Manager_Error] -> LoadAdAppOpen "})
        EXPECT_TRUE(launch.world.log.Contains(tag)) << tag;
    EXPECT_TRUE(launch.world.log.Contains("App open ad is not ready yet."));
    EXPECT_TRUE(paid.values.empty());
}

}
