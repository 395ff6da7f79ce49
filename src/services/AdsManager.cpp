/*
 * Loads and shows banner, interstitial, rewarded and app-open adverts, and brings the network's
 * events back to the main loop. Awake reads the unit ids, takes the dispatcher's queue and
 * requests each format; the queue must come first, because Network throws without it. After that
 * the events drive the cycle: a closed advert leads to the request for its successor. Interstitial
 * and rewarded video share one pending callback, stored by a show request and paid by an earned
 * reward or a closed interstitial. Each format keeps its own subscriptions, which a new request
 * clears before it sets up the next advert.
 */
#include "services/AdsManager.h"

#include "common/GameSettings.h"
#include "common/SceneNames.h"
#include "engine/ads/AdNetwork.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/Settings.h"
#include "progress/Progress.h"
#include "services/ShortNotice.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <tuple>

namespace {
void Say(const std::string& line) { Log::Info(line); }

std::string YesNo(bool value) { return value ? "True" : "False"; }

// The language gives no stack trace of a thrown exception; its type stands in for one.
std::string Trace(const std::exception& error) { return QualifiedTypeName(typeid(error)); }

// Runs one operation of the manager; a failure is logged under its tag and play goes on.
template <typename Operation>
void Guarded(const char* tag, Operation operation)
{
    try {
        operation();
    } catch (const std::exception& error) {
        Log::Error(std::string("[ADS_Manager_Error] -> ") + tag + " " + error.what() + "=" + Trace(error));
    }
}

void LogStartFailure(const std::exception& error)
{
    Say("[AdsManager] EXCEPTION ->>> " + std::string(error.what()) + " : " + Trace(error));
}

std::string Amount(double amount)
{
    char text[32];
    // %g drops trailing zeros: 10.0 is written as "10" and 0.5 as "0.5".
    std::snprintf(text, sizeof text, "%g", amount);
    return text;
}
}

// The network's thread touches only what the returned function captured: the queue, a weak
// reference to lifeline and the handler. Arguments are copied into a tuple because a reference
// passed with the event may be dead when the queue runs. The lifeline is checked on the main
// thread, where OnDestroy drops it, so the manager cannot go between the check and the call. The
// queued entry owns its copy of the handler, so a handler may clear its own subscription while it
// runs, as a repeated banner request does.
template <typename... Args, typename Handler>
std::function<void(Args...)> AdsManager::OnMainThread(Handler handler)
{
    return [queue = mainLoop, alive = std::weak_ptr<const bool>(lifeline), handler](Args... args) {
        queue->Enqueue([alive, handler, copies = std::make_tuple(std::decay_t<Args>(args)...)] {
            if (!alive.expired())
                std::apply(handler, copies);
        });
    };
}

void AdsManager::Awake()
{
    world().DontDestroyOnLoad(gameObject);
    // Stands in when the world has no Settings service, so the unit ids below are read the same
    // way in both cases. It must outlive the pointer that may refer to it.
    const Settings defaults = GameSettings::Make();
    const Settings* settings = world().Service<Settings>();
    if (!settings)
        settings = &defaults;
    bannerUnit = settings->String(GameSettings::AdUnitBanner);
    interstitialUnit = settings->String(GameSettings::AdUnitInterstitial);
    rewardedUnit = settings->String(GameSettings::AdUnitRewarded);
    appOpenUnit = settings->String(GameSettings::AdUnitAppOpen);
    expireTime = DateTime::Now().AddSeconds(AppOpenLifetimeSeconds);
    // A failure here is logged and the start goes on. Without a dispatcher mainLoop stays null, so
    // each later request throws in Network and ends as a log line inside Guarded.
    try {
        if (auto* dispatcher = world().System<MainThreadDispatcher>())
            mainLoop = dispatcher->Queue();
        appStateToken = Network().OnAppStateChanged.Add(
            OnMainThread<AppState>([this](AppState state) { OnAppStateChanged(state); }));
    } catch (const std::exception& error) {
        LogStartFailure(error);
    }
    InitAds();
}

void AdsManager::InitAds()
{
    try {
        Network().Initialize(
            OnMainThread<const std::string&>([](const std::string& status) { Say("Ads initialised : " + status); }));
    } catch (const std::exception& error) {
        LogStartFailure(error);
    }
    // The requests go out at once; they do not wait for the status that Initialize reports later
    // through the queue.
    RequestBanner();
    RequestInterstitial();
    RequestRewarded();
    LoadAppOpenAd();
    StartRoutine(RunInterstitialTimer());
    // The banner has only just been requested and may still be loading; its loaded handler calls
    // Show again. If the request failed, bannerView is null and nothing is shown.
    ShowBanner();
}

// Feeds CanShowInterstitial. The timer starts at 40, so the first interstitial is allowed after 10
// more seconds of game time; each later one needs the full 50, because ShowInterstitial sets the
// timer to 0.
Routine AdsManager::RunInterstitialTimer()
{
    while (true) {
        co_await NextFrame{};
        // Scaled time: the pacing stands still while the game is paused.
        interstitialTimer += Time::deltaTime();
    }
}

// Throws instead of returning null, so the banner, interstitial and rewarded requests stop before
// they clear the advert they already have. The queue is checked too, because handlers made without
// one would have nowhere to go.
AdNetwork& AdsManager::Network() const
{
    AdNetwork* network = world().System<AdNetwork>();
    if (!network || !mainLoop)
        throw std::runtime_error("no ad network or main-thread dispatcher is installed");
    return *network;
}

bool AdsManager::PassesThrottle(DateTime& lastRequest) const
{
    const DateTime now = DateTime::Now();
    const double since = now.SecondsSince(lastRequest);
    // A clock set back makes the gap negative: that is no recent request, or the format would
    // stay blocked until the clock caught up again.
    if (lastRequest.Year() >= 2020 && since >= 0.0 && since < RequestThrottleSeconds)
        return false;
    // Only an accepted request moves the stamp, so refusals do not lengthen the wait: after one
    // accepted at 10 s, a request at 12 s is refused and one at 13 s passes. The stamp moves
    // before the network is reached, so a request that then throws counts as well.
    lastRequest = now;
    return true;
}

void AdsManager::RequestBanner()
{
    Guarded("RequestBanner", [this] {
        Say("RequestBanner");
        if (!PassesThrottle(lastTimeRequestBanner))
            return;
        AdNetwork& network = Network();
        if (bannerView)
            bannerView->Destroy();
        bannerEvents.Clear();
        bannerView = std::make_shared<BannerView>(network, bannerUnit, BannerView::AdSize::Banner,
                                                  BannerView::AdPosition::Bottom);
        // The handlers hold this banner itself instead of reading bannerView, which may already
        // name a newer one when a queued event runs.
        const std::shared_ptr<BannerView> banner = bannerView;
        bannerEvents.Add(banner, banner->OnBannerAdLoaded, OnMainThread<>([banner] {
                             Say("OnBannerLoaded");
                             banner->Show();
                         }));
        bannerEvents.Add(banner, banner->OnBannerAdLoadFailed,
                         OnMainThread<const AdError&>(
                             [this, banner](const AdError& error) { OnBannerFailedToLoad(banner, error); }));
        banner->LoadAd(AdRequest{});
    });
}

void AdsManager::OnBannerFailedToLoad(const std::shared_ptr<BannerView>& source, const AdError& error)
{
    Say("OnBannerFailedToLoad -> " + error.GetMessage());
    // A failure queued by a banner that has since been replaced must not remove the current
    // banner's subscriptions.
    if (source == bannerView)
        bannerEvents.Clear();
    // The throttle keeps this from looping: a failure handled within 3 seconds of the last
    // accepted request starts no new load.
    RequestBanner();
}

void AdsManager::RequestInterstitial()
{
    Guarded("RequestInterstitial", [this] {
        Say("RequestInterstitial");
        if (!PassesThrottle(lastTimeRequestInter))
            return;
        AdNetwork& network = Network();
        interstitialEvents.Clear();
        interstitial = std::make_shared<InterstitialAd>(network, interstitialUnit);
        SubscribeFullScreen(
            interstitialEvents, interstitial, "Interstitial", [this] { OnInterstitialClosed(); },
            [this] { RequestInterstitial(); });
        // Loading starts only after the handlers are attached, so a result raised straight away is
        // not missed.
        interstitial->LoadAd(AdRequest{});
    });
}

// The caller supplies what differs between the formats: what a close means and how to ask again.
// The handlers copy format because they run long after this call has returned.
void AdsManager::SubscribeFullScreen(AdSubscriptions& events, const std::shared_ptr<FullScreenAd>& ad,
                                     const std::string& format, std::function<void()> onClosed,
                                     std::function<void()> requestAgain)
{
    events.Add(ad, ad->OnAdLoaded, OnMainThread<>([format] { Say("On" + format + "Loaded"); }));
    events.Add(ad, ad->OnAdClosed, OnMainThread<>(std::move(onClosed)));
    events.Add(ad, ad->OnAdFailedToLoad,
               OnMainThread<const AdError&>([format, requestAgain = std::move(requestAgain)](const AdError& error) {
                   Say("On" + format + "FailedToLoad -> " + error.GetMessage());
                   requestAgain();
               }));
    events.Add(ad, ad->OnAdOpening, OnMainThread<>([format] { Say("On" + format + "Opening"); }));
}

// Pays whichever callback is pending, which may be the one ShowRewarded passed on when it had no
// video. Paying comes before the new request, so a callback that shows another advert still meets
// the old, used one.
void AdsManager::OnInterstitialClosed()
{
    Say("OnInterstitialClosed");
    Progress::game().AdsWatchedTotal += 1;
    PayPendingCallback();
    RequestInterstitial();
}

void AdsManager::PayPendingCallback()
{
    // Cleared before it runs: a callback that asks for the next video must not be cleared with it.
    if (Callback callback = std::exchange(AdvertCallback, nullptr))
        callback(true);
}

void AdsManager::ShowInterstitial(Callback callback)
{
    // Guarded runs the lambda before it returns, so capturing the parameter by reference is
    // enough.
    Guarded("ShowInterstitialWithCallback", [this, &callback] {
        Say("Reset Interstitial Timer");
        interstitialTimer = 0.0f;
        // Stored before Show, so the close event finds it. With no advert loaded it stays stored
        // and unpaid, and the next show request replaces it.
        AdvertCallback = std::move(callback);
        const bool loaded = IsInterstitialAdLoaded();
        Say("ShowInterstitial : " + YesNo(loaded));
        if (loaded)
            interstitial->Show();
        else
            RequestInterstitial();
    });
}

void AdsManager::TryToShowInterstitial(Callback callback)
{
    if (CanShowInterstitial())
        ShowInterstitial(std::move(callback));
}

void AdsManager::RequestRewarded()
{
    Guarded("RequestRewarded", [this] {
        Say("RequestRewarded");
        if (!PassesThrottle(lastTimeRequestRew))
            return;
        AdNetwork& network = Network();
        rewardedEvents.Clear();
        rewarded = std::make_shared<RewardedAd>(network, rewardedUnit);
        SubscribeFullScreen(
            rewardedEvents, rewarded, "Rewarded", [this] { OnRewardedClosed(); }, [this] { RequestRewarded(); });
        // The reward is an event apart from the close: the reward pays the callback, while the
        // close drops one that is still pending.
        rewardedEvents.Add(rewarded, rewarded->OnUserEarnedReward,
                           OnMainThread<const RewardedAd::Reward&>(
                               [this](const RewardedAd::Reward& reward) { OnRewardEarned(reward); }));
        rewarded->LoadAd(AdRequest{});
    });
}

void AdsManager::OnRewardEarned(const RewardedAd::Reward& reward)
{
    Say("OnRewardedComplete" + reward.Type + " " + Amount(reward.Amount));
    PayPendingCallback();
}

void AdsManager::OnRewardedClosed()
{
    Say("OnRewardedClose");
    // A reward handled earlier has already emptied this. A callback still here belongs to a video
    // left early and is dropped unpaid.
    AdvertCallback = nullptr;
    RequestRewarded();
}

void AdsManager::ShowRewarded(Callback callback)
{
    Guarded("ShowRewardedWithCallback", [this, &callback] {
        const bool loaded = rewarded && rewarded->IsLoaded();
        Say("ShowRewarded : " + YesNo(loaded));
        // Copied, not moved, because the interstitial branch below still has to pass callback on
        // to ShowInterstitial, which stores it again.
        AdvertCallback = callback;
        if (loaded) {
            rewarded->Show();
        } else if (IsInterstitialAdLoaded()) {
            // The missing video is requested even though an interstitial takes its place, so that
            // one may be ready for the next press.
            RequestRewarded();
            // The interstitial's close pays the callback.
            ShowInterstitial(std::move(callback));
        } else {
            RequestRewarded();
            // Offline or unfilled: the press is answered, so the player knows it was not lost.
            ShortNotice::Show(NoVideoNotice);
        }
    });
}

void AdsManager::LoadAppOpenAd()
{
    Guarded("LoadAdAppOpen", [this] {
        Say("LoadAppOpenAd");
        // The old advert goes before the new one is requested, so appOpenAd stays null until a
        // load succeeds.
        if (appOpenAd) {
            appOpenAd->Destroy();
            appOpenAd.reset();
        }
        appOpenEvents.Clear();
        Say("Loading the app open ad.");
        AppOpenAd::Load(Network(), appOpenUnit, AppOpenAd::ScreenOrientation::Portrait, AdRequest{},
                        OnMainThread<std::shared_ptr<AppOpenAd>, std::optional<AdError>>(
                            [this](const std::shared_ptr<AppOpenAd>& ad, const std::optional<AdError>& error) {
                                OnAppOpenAdLoaded(ad, error);
                            }));
    });
}

void AdsManager::OnAppOpenAdLoaded(const std::shared_ptr<AppOpenAd>& ad, const std::optional<AdError>& error)
{
    if (error || !ad) {
        Log::Error("app open ad failed to load an ad with error : " + (error ? error->GetMessage() : "no advert"));
        return;
    }
    Say("App open ad loaded with response : " + ad->ResponseDescription());
    // The lifetime counts from the load, not the request: an advert loaded at 09:00 is no longer
    // available from 13:00 on.
    expireTime = DateTime::Now().AddSeconds(AppOpenLifetimeSeconds);
    appOpenAd = ad;
    AttachAppOpenHandlers(ad);
}

// Closing and failing to open both lead back to LoadAppOpenAd, which drops this advert and clears
// these subscriptions before it loads the next.
void AdsManager::AttachAppOpenHandlers(const std::shared_ptr<AppOpenAd>& ad)
{
    appOpenEvents.Add(ad, ad->OnAdPaid, OnMainThread<const AppOpenAd::AdValue&>([](const AppOpenAd::AdValue& value) {
                          Say("App open ad paid " + std::to_string(value.Value) + " " + value.CurrencyCode + ".");
                      }));
    appOpenEvents.Add(ad, ad->OnAdImpressionRecorded,
                      OnMainThread<>([] { Say("App open ad recorded an impression."); }));
    appOpenEvents.Add(ad, ad->OnAdClicked, OnMainThread<>([] { Say("App open ad was clicked."); }));
    appOpenEvents.Add(ad, ad->OnAdFullScreenContentOpened,
                      OnMainThread<>([] { Say("App open ad full screen content opened."); }));
    appOpenEvents.Add(ad, ad->OnAdFullScreenContentClosed, OnMainThread<>([this] {
                          Say("App open ad full screen content closed.");
                          LoadAppOpenAd();
                      }));
    appOpenEvents.Add(ad, ad->OnAdFullScreenContentFailed, OnMainThread<const AdError&>([this](const AdError& error) {
                          Log::Error("App open ad failed to open full screen content with error : " +
                                     error.GetMessage());
                          LoadAppOpenAd();
                      }));
}

bool AdsManager::IsAppOpenAdAvailable() const
{
    // The three conditions are worked out separately so that the log line shows which one failed.
    // Testing held first keeps CanShowAd from being called on a null advert.
    const bool held = appOpenAd != nullptr;
    const bool canShow = held && appOpenAd->CanShowAd();
    const bool beforeExpiry = DateTime::Now() < expireTime;
    Say("IsAdAvailable : held=" + YesNo(held) + " canShow=" + YesNo(canShow) + " beforeExpiry=" + YesNo(beforeExpiry));
    return held && canShow && beforeExpiry;
}

void AdsManager::OnAppStateChanged(AppState state)
{
    Say("App State changed to : " + std::string(AppStateName(state)));
    // The availability check stands last, so it runs, and logs its line, only for a return to the
    // foreground outside the start scene.
    if (state == AppState::Foreground && world().ActiveSceneName() != SceneNames::StartScene && IsAppOpenAdAvailable())
        ShowAppOpenAd();
}

// Asks only whether the advert can be shown; the expiry is checked by IsAppOpenAdAvailable, which
// OnAppStateChanged calls first.
void AdsManager::ShowAppOpenAd()
{
    Guarded("ShowAppOpen", [this] {
        if (appOpenAd && appOpenAd->CanShowAd()) {
            Say("Showing app open ad.");
            appOpenAd->Show();
        } else {
            Log::Error("App open ad is not ready yet.");
        }
    });
}

void AdsManager::ShowBanner()
{
    Guarded("ShowBanner", [this] {
        Say("ShowBanner");
        if (bannerView)
            bannerView->Show();
    });
}

void AdsManager::HideBanner()
{
    Say("HideBanner");
    if (bannerView)
        bannerView->Hide();
}

void AdsManager::OnApplicationQuit()
{
    if (interstitial)
        interstitial->Destroy();
    if (bannerView)
        bannerView->Destroy();
}

void AdsManager::OnDestroy()
{
    // Looked up directly, not through Network, which would throw if the ad network had already
    // gone.
    if (AdNetwork* network = world().System<AdNetwork>())
        network->OnAppStateChanged.Remove(appStateToken);
    // Removing the subscription does not recall events already queued. Their handlers capture this
    // manager, and the expired lifeline makes them skip the call.
    lifeline.reset();
}
