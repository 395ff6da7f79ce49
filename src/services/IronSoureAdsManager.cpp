/*
 * Passes advert calls on to the functions held in Bindings and decides when an interstitial may be
 * tried. Calls to a binding go through CallBinding, where an unset one does nothing and a
 * std::exception ends as a log line, so neither reaches the caller. Awake starts the routine that
 * adds game time to interstitialTimer.
 */
#include "services/IronSoureAdsManager.h"

#include "common/DebugVORN.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "progress/Progress.h"
#include "services/AdsPreloader.h"

#include <cstdio>
#include <exception>

template <typename Operation>
void IronSoureAdsManager::Guarded(Operation operation)
{
    try {
        operation();
    } catch (const std::exception& error) {
        // No stack trace comes with a C++ exception; its type stands in for one.
        DebugVORN::Log(std::string(error.what()) + " " + QualifiedTypeName(typeid(error)));
    }
}

void IronSoureAdsManager::CallBinding(const std::function<void()>& binding)
{
    Guarded([&binding] {
        if (binding)
            binding();
    });
}

void IronSoureAdsManager::Awake()
{
    world().DontDestroyOnLoad(gameObject);
    StartRoutine(RunInterstitialTimer());
}

Routine IronSoureAdsManager::RunInterstitialTimer()
{
    while (true) {
        co_await NextFrame{};
        interstitialTimer += Time::deltaTime();
    }
}

// Has three outcomes. Below FirstInterstitialLevel it returns without calling the callback. When
// CanShowInterstitial refuses, the callback gets true at once, so a caller waiting on it can go
// on. Otherwise the show binding is called.
void IronSoureAdsManager::TryToShowInterstitial(Callback callback)
{
    Guarded([this, &callback] {
        if (Progress::game().CurrentLevel < FirstInterstitialLevel)
            return;
        char line[96];
        std::snprintf(line, sizeof line, "TryToShowInterstitial Timer=%g = %s", interstitialTimer,
                      CanShowInterstitial() ? "True" : "False");
        DebugVORN::Log(line);
        if (CanShowInterstitial())
            ShowInterstitial(callback);
        else if (callback)
            callback(true);
    });
}

void IronSoureAdsManager::ShowInterstitial(const Callback&) { CallBinding(Bindings.ShowInterstitial); }

void IronSoureAdsManager::ShowRewarded(Callback callback)
{
    // Stored before the binding runs, so it is already in place if the binding leads straight to a
    // result.
    AdvertCallback = std::move(callback);
    CallBinding(Bindings.ShowRewarded);
}

void IronSoureAdsManager::ShowBanner() { CallBinding(Bindings.ShowBanner); }

void IronSoureAdsManager::HideBanner() { CallBinding(Bindings.HideBanner); }

void IronSoureAdsManager::InitAds() { CallBinding(Bindings.InitAds); }

void IronSoureAdsManager::InitEvens() { CallBinding(Bindings.InitEvents); }

void IronSoureAdsManager::WaitForAd()
{
    Guarded([this] { waitCoroutine = StartRoutine(WaitForAdRoutine()); });
}

Routine IronSoureAdsManager::WaitForAdRoutine()
{
    DebugVORN::Log("Wait For Ad START");
    co_return;
}

void IronSoureAdsManager::HideAdLoader()
{
    Guarded([this] {
        DebugVORN::Log("Hide Ad Loader START");
        // Instance makes the overlay if there is none yet, so null means it could not be made.
        // Close also releases the overlay's hold on game time.
        if (AdsPreloader* preloader = AdsPreloader::Instance())
            preloader->Close();
        if (waitCoroutine)
            StopRoutine(waitCoroutine);
        // Cleared after stopping, so a second call finds no routine to stop.
        waitCoroutine = {};
        IsWaitingForAd = false;
        DebugVORN::Log("Hide Ad Loader END");
    });
}
