#pragma once
#include "engine/ads/AdError.h"
#include "engine/ads/AdEvent.h"
#include "engine/ads/AdRequest.h"

#include <atomic>
#include <memory>
#include <string>

class AdNetwork;

// A banner of the standard size anchored at the bottom of the screen. Loads run on the network's
// thread and raise their events there; Show, Hide and Destroy belong to the main thread. A shown
// banner appears once it has loaded. Made with std::make_shared.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    enum class AdSize { Banner }; // 320 x 50 points, a strip across a phone held upright
    enum class AdPosition { Bottom };

    BannerView(AdNetwork& network, std::string adUnitId, AdSize size, AdPosition position);

    AdEvent<> OnBannerAdLoaded;
    AdEvent<const AdError&> OnBannerAdLoadFailed;

    const std::string& AdUnitId() const { return adUnitId; }
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded && !destroyed; }
    void Show();
    void Hide();
    // Takes it off the screen for good; events still under way are dropped.
    void Destroy();

private:
    AdNetwork& network;
    std::string adUnitId;
    std::atomic<bool> loaded{false};
    std::atomic<bool> destroyed{false};
};
