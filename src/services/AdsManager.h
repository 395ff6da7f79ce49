#pragma once
#include "common/DateTime.h"
#include "engine/ads/AdError.h"
#include "engine/ads/AdSubscriptions.h"
#include "engine/ads/AppOpenAd.h"
#include "engine/ads/AppState.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"
#include "engine/core/Singletone.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class AdNetwork;
class DispatchQueue;

// The one gateway between the game and the ad network: loads every format ahead, reloads after
// each show or failure (at most one request per format every 3 seconds), paces interstitials at
// 50 seconds of game time, stands an interstitial in for a rewarded video that is not there, and
// pays a finished video through a one-shot callback. The network raises its events on its own
// thread; every one is handed to the main loop before it touches this manager. All operations
// belong to the main thread. Log lines go to the engine log.
class AdsManager : public Singletone<AdsManager> {
public:
    using Callback = std::function<void(bool)>;
    static constexpr float InterstitialPacingSeconds = 50.0f;
    static constexpr const char* NoVideoNotice = "No video available right now";
    static constexpr double RequestThrottleSeconds = 3.0;
    static constexpr double AppOpenLifetimeSeconds = 4 * 3600.0;

    std::shared_ptr<BannerView> bannerView;
    std::shared_ptr<InterstitialAd> interstitial;
    std::shared_ptr<RewardedAd> rewarded;
    std::shared_ptr<AppOpenAd> appOpenAd;
    float interstitialTimer = 40.0f; // seconds of game time since the last interstitial attempt
    DateTime lastTimeRequestInter;
    DateTime lastTimeRequestRew;
    DateTime lastTimeRequestBanner;
    Callback AdvertCallback = [](bool) {};
    DateTime expireTime; // a loaded app-open advert is not shown after this

    // The callback receives true at most once, on the main thread, when the reward is earned (or
    // an interstitial shown in its place has closed); never when the video is left early or
    // nothing could be shown. A new show request replaces the pending callback.
    void ShowRewarded(Callback callback);
    // An interstitial only when 50 seconds have passed since the last attempt; otherwise nothing,
    // and the callback is not called.
    void TryToShowInterstitial(Callback callback = {});
    // An interstitial now, restarting the pacing whether or not one is loaded.
    void ShowInterstitial(Callback callback = {});
    bool CanShowInterstitial() const { return interstitialTimer >= InterstitialPacingSeconds; }
    bool IsInterstitialAdLoaded() const { return interstitial && interstitial->IsLoaded(); }
    void ShowBanner();
    void HideBanner();

    void RequestBanner();
    void RequestInterstitial();
    void RequestRewarded();
    void LoadAppOpenAd();
    bool IsAppOpenAdAvailable() const;
    void ShowAppOpenAd();

    void Awake() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void InitAds();
    Routine RunInterstitialTimer();
    // Skips a request within 3 seconds of the last of its format, unless there has been none.
    bool PassesThrottle(DateTime& lastRequest) const;
    AdNetwork& Network() const;
    // Wraps a handler of a network event: the network's thread only queues it for the main loop,
    // where it runs unless this manager has gone meanwhile.
    template <typename... Args, typename Handler>
    std::function<void(Args...)> OnMainThread(Handler handler);

    // The events an interstitial and a rewarded video share, logged under the format's name.
    void SubscribeFullScreen(AdSubscriptions& events, const std::shared_ptr<FullScreenAd>& ad,
                             const std::string& format, std::function<void()> onClosed,
                             std::function<void()> requestAgain);
    void OnBannerFailedToLoad(const std::shared_ptr<BannerView>& source, const AdError& error);
    void OnInterstitialClosed();
    void OnRewardEarned(const RewardedAd::Reward& reward);
    void OnRewardedClosed();
    void OnAppOpenAdLoaded(const std::shared_ptr<AppOpenAd>& ad, const std::optional<AdError>& error);
    void AttachAppOpenHandlers(const std::shared_ptr<AppOpenAd>& ad);
    void OnAppStateChanged(AppState state);
    void PayPendingCallback();

    std::string bannerUnit;
    std::string interstitialUnit;
    std::string rewardedUnit;
    std::string appOpenUnit;
    std::shared_ptr<DispatchQueue> mainLoop;
    std::shared_ptr<const bool> lifeline = std::make_shared<const bool>(true);
    AdSubscriptions bannerEvents;
    AdSubscriptions interstitialEvents;
    AdSubscriptions rewardedEvents;
    AdSubscriptions appOpenEvents;
    AdEvent<AppState>::Token appStateToken = 0;
};
