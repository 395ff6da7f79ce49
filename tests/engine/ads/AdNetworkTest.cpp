/*
 * Drives the advert network in a world stepped by hand, with short latencies and video lengths
 * taken from the settings. A test calls Start first, then loads or shows adverts and calls Run to
 * let time pass. The network raises events from a thread of its own; handlers made by Record pass
 * them through the dispatcher to the main loop, where they land in heard in the order they came.
 * Screen checks look the advert's objects up in the world by path.
 */
#include "engine/ads/AdNetwork.h"

#include "engine/ads/AppOpenAd.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"
#include "engine/input/Input.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr float Frame = 1.0f / 60.0f;

// A world with the dispatcher and the network, as the game sets them up.
class AdNetworkTest : public ::testing::Test {
protected:
    // Must come first in a test: network() and dispatcher() dereference what it sets up. The tests
    // time their steps by these values: a rewarded video of 3 s, an interstitial countdown of 1 s
    // and, unless given, a latency of 0.5 s.
    void Start(double fillRate, double latency = 0.5)
    {
        world.log.SetEcho(false);
        settings.Set(Settings::AdFillRate, std::to_string(fillRate));
        settings.Set(Settings::AdLatencySeconds, std::to_string(latency));
        settings.Set(Settings::AdVideoSeconds, "3");
        settings.Set(Settings::AdInterstitialSeconds, "1");
        auto made = std::make_unique<MainThreadDispatcher>();
        // The pointer is taken before the move, since the world owns the dispatcher from the next
        // line on.
        mainLoop = made.get();
        world.AddSystem(std::move(made));
        world.AddSystem(std::make_unique<AdNetwork>(world, settings));
        world.SetService(std::make_unique<Reachability>(true));
    }
    AdNetwork& network() { return *world.System<AdNetwork>(); }
    // Kept from the start: the network thread calls it, and looking a system up is for the main
    // loop alone.
    MainThreadDispatcher& dispatcher() { return *mainLoop; }
    void Run(float seconds)
    {
        // Rounds to whole frames, so that a float quotient just under a whole number doesn't lose
        // one: 0.4 s is 24 frames and 0.6 s is 36.
        for (long frames = std::lround(seconds / Frame); frames > 0; --frames)
            world.Step(Frame);
    }
    // Records, on the main loop, what the network raised and whether it came from another thread.
    template <typename... Args>
    std::function<void(Args...)> Record(const std::string& what)
    {
        // The thread is compared here, while the event is being raised; inside the queued function
        // it would be the main loop's in any case. heard and the flag are changed in the queued
        // function, on the main loop, so they need no lock. The event's arguments are ignored and
        // serve to fit its signature.
        return [this, what](Args...) {
            const bool fromNetworkThread = std::this_thread::get_id() != mainThread;
            dispatcher().Enqueue([this, what, fromNetworkThread] {
                heard.push_back(what);
                allFromNetworkThread = allFromNetworkThread && fromNetworkThread;
            });
        };
    }

    World world;
    Settings settings;
    MainThreadDispatcher* mainLoop = nullptr;
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> heard;
    // Once false it stays false. It is also true when nothing was heard, so check it together with
    // heard.
    bool allFromNetworkThread = true;
};

TEST_F(AdNetworkTest, LoadsFillAfterTheLatencyOrFailSayingWhy)
{
    Start(1.0);
    auto filled = std::make_shared<InterstitialAd>(network(), "unit-a");
    auto unnamed = std::make_shared<InterstitialAd>(network(), "");
    std::string unnamedError;
    filled->OnAdLoaded.Add(Record<>("loaded"));
    unnamed->OnAdFailedToLoad.Add([&](const AdError& error) { unnamedError = error.GetMessage(); });
    filled->LoadAd(AdRequest{});
    unnamed->LoadAd(AdRequest{});
    // With a latency of 0.5 s the advert is still missing at 0.4 s and there at 0.6 s.
    Run(0.4f);
    EXPECT_FALSE(filled->IsLoaded());
    Run(0.2f);
    EXPECT_TRUE(filled->IsLoaded());
    EXPECT_EQ(heard, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(allFromNetworkThread);
    EXPECT_EQ(unnamedError, "Invalid request: the interstitial for ad unit '' has no ad-unit id");

    // The fill rate is still 1 and the ad unit has a name, so the lost connection is the one
    // reason left for this load to fail.
    world.Service<Reachability>()->SetReachable(false);
    std::string offlineError;
    auto offline = std::make_shared<RewardedAd>(network(), "unit-b");
    offline->OnAdFailedToLoad.Add([&](const AdError& error) { offlineError = error.GetMessage(); });
    offline->LoadAd(AdRequest{});
    Run(0.6f);
    EXPECT_EQ(offlineError, "Network error: the internet is unreachable, so no rewarded video for ad unit 'unit-b' "
                            "could be fetched");
}

TEST_F(AdNetworkTest, WithoutFillEveryLoadFailsAsNoFill)
{
    Start(0.0);
    std::vector<std::string> errors;
    auto banner =
        std::make_shared<BannerView>(network(), "unit-c", BannerView::AdSize::Banner, BannerView::AdPosition::Bottom);
    banner->OnBannerAdLoadFailed.Add([&](const AdError& e) { errors.push_back(e.GetMessage()); });
    // Each of the 20 calls on the same banner must report its own failure; none is merged with a
    // load already under way.
    for (int i = 0; i < 20; ++i)
        banner->LoadAd(AdRequest{});
    Run(0.6f);
    ASSERT_EQ(errors.size(), 20u);
    EXPECT_EQ(errors[0], "No fill: the network had no banner for ad unit 'unit-c' (fill rate 0%)");
    EXPECT_FALSE(banner->IsLoaded());
}

TEST_F(AdNetworkTest, BurstsOfEventsFromTheNetworkThreadArriveOnTheMainLoopInOrder)
{
    Start(1.0, 0.0);
    // The name to record is known once the state arrives, so the recorder is made and called on
    // the spot, still on the raising thread, and the thread check holds for these events too.
    network().OnAppStateChanged.Add([this](AppState state) { Record<>(std::string(AppStateName(state)))(); });
    std::vector<std::shared_ptr<InterstitialAd>> ads;
    std::vector<std::string> expected;
    for (int burst = 0; burst < 20; ++burst) {
        for (int i = 0; i < 100; ++i) {
            const std::string name = std::to_string(burst) + "." + std::to_string(i);
            auto ad = std::make_shared<InterstitialAd>(network(), name);
            ad->OnAdLoaded.Add(Record<>(name));
            ad->LoadAd(AdRequest{});
            // Keeps the advert alive after this pass of the loop, as its event may arrive later.
            ads.push_back(ad);
            expected.push_back(name);
        }
        // Focus changes raise too, between the loads, from the same thread.
        world.SendApplicationFocus(burst % 2 == 1);
        expected.push_back(burst % 2 == 1 ? "Foreground" : "Background");
        world.Step(Frame);
    }
    // Gives events still on their way a few more frames to reach the main loop before the lists
    // are compared.
    Run(0.1f);
    EXPECT_EQ(heard, expected);
    EXPECT_TRUE(allFromNetworkThread);
}

TEST_F(AdNetworkTest, ARewardedVideoPaysOnlyWhenWatchedToItsEndAndTakesThePointerMeanwhile)
{
    Start(1.0);
    Canvas* game = UIFactory::CreateCanvas(world, "Canvas");
    Button* underneath = UIFactory::CreateButton(game->gameObject, "ButtonPlay", "Play", Color::White());
    // Centred and 400 by 200, the button lies right under the press at (540, 960), the middle of
    // the 1080 by 1920 canvas. Without the advert on top that press would count as a click.
    underneath->gameObject->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {400, 200});
    int gameClicks = 0;
    underneath->onClick.AddListener([&] { ++gameClicks; });

    // Both passes use one world, so the second also needs the first advert to be fully gone, and
    // heard is emptied between them.
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "left early");
        heard.clear();
        auto video = std::make_shared<RewardedAd>(network(), "unit-r");
        video->OnAdOpening.Add(Record<>("opening"));
        video->OnUserEarnedReward.Add([&](const RewardedAd::Reward& r) { Record<>(r.Type)(); });
        video->OnAdClosed.Add(Record<>("closed"));
        video->LoadAd(AdRequest{});
        Run(0.6f);
        video->Show();
        EXPECT_FALSE(video->IsLoaded()) << "a shown advert is used up";
        ASSERT_TRUE(network().IsPresenting());

        // A press in the middle of the screen lands on the advert, not on the game.
        Input::SimulatePointerDown(game->CanvasToScreen({540, 960}));
        world.Step(Frame);
        Input::SimulatePointerUp(game->CanvasToScreen({540, 960}));
        world.Step(Frame);
        EXPECT_EQ(gameClicks, 0);

        // 3.1 s goes past the end of the 3 s video and 1 s stops short of it. The close button is
        // tapped in both cases: leaving early is allowed but earns nothing.
        Run(watched ? 3.1f : 1.0f);
        Input::SimulateTap("AdOverlay/TopBar/ButtonClose");
        Run(0.1f);
        EXPECT_FALSE(network().IsPresenting());
        // The order matters too: the reward must come before the advert closes.
        const std::vector<std::string> expected = watched ? std::vector<std::string>{"opening", "Reward", "closed"}
                                                          : std::vector<std::string>{"opening", "closed"};
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(AdNetworkTest, AnInterstitialCanBeClosedOnlyOnceItsCountdownHasRun)
{
    Start(1.0);
    auto ad = std::make_shared<InterstitialAd>(network(), "unit-i");
    ad->OnAdClosed.Add(Record<>("closed"));
    ad->LoadAd(AdRequest{});
    Run(0.6f);
    ad->Show();
    // Half of the 1 s countdown has run, so there is no close button yet; after 0.6 s more, 1.1 s
    // in all, there must be one.
    Run(0.5f);
    EXPECT_EQ(world.Find("AdOverlay/TopBar/ButtonClose"), nullptr);
    Run(0.6f);
    ASSERT_NE(world.Find("AdOverlay/TopBar/ButtonClose"), nullptr);
    Input::SimulateTap("AdOverlay/TopBar/ButtonClose");
    Run(0.1f);
    EXPECT_EQ(heard, std::vector<std::string>{"closed"});
}

TEST_F(AdNetworkTest, TheBannerStripShowsALoadedBannerUntilItIsHiddenOrDestroyed)
{
    Start(1.0);
    auto banner =
        std::make_shared<BannerView>(network(), "unit-b", BannerView::AdSize::Banner, BannerView::AdPosition::Bottom);
    banner->LoadAd(AdRequest{});
    // Shown before it has loaded: the request is remembered, and the strip appears after the
    // latency without a second Show.
    banner->Show();
    world.Step(Frame);
    EXPECT_EQ(world.Find("AdBanner/Strip"), nullptr) << "not before it has loaded";
    Run(0.6f);
    GameObject* strip = world.Find("AdBanner/Strip");
    ASSERT_NE(strip, nullptr);
    const Rect bounds = strip->GetComponent<RectTransform>()->CanvasBounds();
    // The canvas has y growing downwards, so a lower edge at 1920 puts the strip at the bottom of
    // the screen, across its full width of 1080.
    EXPECT_FLOAT_EQ(bounds.max().y, 1920.0f);
    EXPECT_FLOAT_EQ(bounds.width, 1080.0f);
    banner->Hide();
    world.Step(Frame);
    EXPECT_EQ(world.Find("AdBanner/Strip"), nullptr);
    // Hiding keeps the loaded advert: the strip is back after one frame with no new LoadAd, where
    // a load would take 0.5 s.
    banner->Show();
    world.Step(Frame);
    EXPECT_NE(world.Find("AdBanner/Strip"), nullptr);
    banner->Destroy();
    world.Step(Frame);
    EXPECT_EQ(world.Find("AdBanner/Strip"), nullptr);
}

TEST_F(AdNetworkTest, AnAppOpenAdvertIsServedReadyAndShowsOnce)
{
    Start(1.0);
    std::shared_ptr<AppOpenAd> served;
    AppOpenAd::Load(network(), "unit-o", AppOpenAd::ScreenOrientation::Portrait, AdRequest{},
                    [&](const std::shared_ptr<AppOpenAd>& ad, const std::optional<AdError>&) {
                        // The callback hands the advert over to the main loop, which alone writes
                        // served. Capturing ad by value keeps the advert alive until then.
                        dispatcher().Enqueue([&served, ad] { served = ad; });
                    });
    std::optional<AdError> sideways;
    // The same request but for the orientation, so the landscape format must be what makes it
    // invalid.
    AppOpenAd::Load(network(), "unit-o", AppOpenAd::ScreenOrientation::Landscape, AdRequest{},
                    [&](const std::shared_ptr<AppOpenAd>&, const std::optional<AdError>& error) { sideways = error; });
    Run(0.6f);
    ASSERT_TRUE(served);
    ASSERT_TRUE(sideways);
    EXPECT_EQ(sideways->code, AdError::Code::InvalidRequest);
    served->OnAdFullScreenContentOpened.Add(Record<>("opened"));
    served->OnAdPaid.Add([&](const AppOpenAd::AdValue& v) { Record<>("paid " + v.CurrencyCode)(); });
    served->OnAdFullScreenContentFailed.Add([&](const AdError& e) { Record<>(e.GetMessage())(); });
    served->Show();
    // The second call comes in the same frame, before the first advert could be closed. It must
    // fail with a message and not open or pay again, which the list below checks along with the
    // order.
    served->Show();
    Run(0.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "paid USD", "The app-open advert was already shown"}));
}

}
