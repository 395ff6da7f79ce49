#pragma once
#include "engine/ads/AdError.h"
#include "engine/ads/AdEvent.h"
#include "engine/ads/AdFormat.h"
#include "engine/ads/AdNetworkThread.h"
#include "engine/ads/AppState.h"
#include "engine/core/World.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

class AdBanner;
class AdOverlay;
class BannerView;
class Settings;

// What a full-screen advert on screen reports back, on the main thread. The ad objects turn
// these into their own events, raised on the network's thread.
struct AdPresentation {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    std::function<void()> opened;
    std::function<void()> completed; // ran to its end (a rewarded video pays then)
    std::function<void()> closed;
    std::function<void()> clicked; // none: the advert offers nothing to click
};

// The simulated mobile ad network: what a phone's advertising SDK gives the game, on the desktop.
// It decides fills by the settings AdFillRate and AdLatencySeconds (and fails when the internet
// is unreachable), raises every event on its own thread, and draws its adverts itself through
// the engine's UI: full-screen overlays above everything, and the banner strip at the bottom.
// The ad objects (BannerView, InterstitialAd, RewardedAd, AppOpenAd) are made against it.
// Added to the world as a frame system, after the main-thread dispatcher.
class AdNetwork : public FrameSystem {
public:
    // Overlays and the banner are drawn over every canvas of the game.
    static constexpr int OverlaySortingOrder = 30000;
    static constexpr int BannerSortingOrder = 29000;

    struct Config {
        double fillRate = 0.9;
        double latencySeconds = 1.0;
        float rewardedSeconds = 15.0f; // a rewarded video pays after this much of it
        float interstitialSeconds = 5.0f; // an interstitial or app-open advert can be closed after this
    };

    AdNetwork(World& world, const Settings& settings);
    ~AdNetwork() override;

    const Config& config() const { return settings; }

    // Starts the network; onComplete runs on the network's thread with a status line.
    void Initialize(std::function<void(const std::string& status)> onComplete);
    // Foreground and background, from the window's focus; raised on the network's thread.
    AdEvent<AppState> OnAppStateChanged;

    // For the ad objects. From any thread: decides after the latency whether an advert of the
    // format is there for the ad unit and answers on the network's thread (no error: filled).
    void RequestFill(AdFormat format, const std::string& adUnitId,
                     std::function<void(std::optional<AdError>)> onResult);
    // The network's thread: a new id for an advert the network serves.
    std::string NextResponseId() { return "sim-" + std::to_string(++responsesServed); }
    // Runs raise on the network's thread at the start of the next frame.
    void RaiseOnNetworkThread(std::function<void()> raise);

    // Main thread. Shows a full-screen advert; false when one is already on screen.
    bool Present(AdPresentation presentation);
    bool IsPresenting() const { return overlay != nullptr; }
    void ShowBanner(const std::shared_ptr<const BannerView>& banner);
    void HideBanner(const BannerView& banner);
    // The banner to draw: shown, loaded and not destroyed; null otherwise.
    std::shared_ptr<const BannerView> BannerOnScreen() const;

    void BeforeUpdate() override;
    void AfterLateUpdate() override;

private:
    friend class AdOverlay;
    void OverlayGone(const AdOverlay* gone);
    std::optional<AdError> DecideFill(AdFormat format, const std::string& adUnitId);

    World& world;
    Config settings;
    std::atomic<bool> reachable{true};
    std::mt19937 random; // the network's thread only
    std::uint64_t responsesServed = 0; // the network's thread only
    Event<bool>::Token focusToken = 0;
    AdOverlay* overlay = nullptr;
    AdBanner* bannerStrip = nullptr;
    std::weak_ptr<const BannerView> shownBanner;
    AdNetworkThread thread; // last: it stops before the state its jobs use goes
};
