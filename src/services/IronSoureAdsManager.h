#pragma once
#include "engine/core/Singletone.h"

#include <functional>

// A second ad manager, meant for a second ad network, of which nothing is bound: every network
// call goes to Bindings, empty unless a build supplies them. It keeps its own interstitial pacing
// (80 seconds from start, no interstitial before level 4, a skipped one answered at once) and
// drives the loading overlay. No flow of the game calls it; every advert goes to AdsManager.
class IronSoureAdsManager : public Singletone<IronSoureAdsManager> {
public:
    using Callback = std::function<void(bool)>;
    static constexpr float InterstitialPacingSeconds = 80.0f;
    static constexpr int FirstInterstitialLevel = 4;

    // The second network's calls; a build that wants the network fills them.
    struct NetworkBindings {
        std::function<void()> InitAds;
        std::function<void()> InitEvents;
        std::function<void()> ShowBanner;
        std::function<void()> HideBanner;
        std::function<void()> ShowInterstitial;
        std::function<void()> ShowRewarded;
    };
    NetworkBindings Bindings;

    Callback AdvertCallback = [](bool) {};
    RoutineHandle waitCoroutine;
    bool IsWaitingForAd = false;
    bool IsRewardedVideoAvailable = false;
    float interstitialTimer = 0.0f;
    bool isBannerLoaded = false;

    bool CanShowInterstitial() const { return interstitialTimer >= InterstitialPacingSeconds; }
    void TryToShowInterstitial(Callback callback = {});
    void ShowInterstitial(const Callback& callback = {});
    // The network's reward event would pay the stored callback.
    void ShowRewarded(Callback callback);
    void ShowBanner();
    void HideBanner();
    void InitAds();
    void InitEvens();
    // Starts the wait-for-ad routine, which only marks its start.
    void WaitForAd();
    void HideAdLoader();

    void Awake() override;

private:
    Routine RunInterstitialTimer();
    Routine WaitForAdRoutine();
    // Runs one operation; an exception is logged through the debug log and play goes on.
    template <typename Operation>
    void Guarded(Operation operation);
    void CallBinding(const std::function<void()>& binding);
};
