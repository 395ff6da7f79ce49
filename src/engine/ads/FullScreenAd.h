#pragma once
#include "engine/ads/AdError.h"
#include "engine/ads/AdEvent.h"
#include "engine/ads/AdFormat.h"
#include "engine/ads/AdRequest.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class AdNetwork;

// What an interstitial and a rewarded video have in common: loaded ahead, shown once over the
// whole screen, closed by the player. Events are raised on the network's thread; Show and
// Destroy belong to the main thread. Made with std::make_shared.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;

    AdEvent<> OnAdLoaded;
    AdEvent<const AdError&> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;

    const std::string& AdUnitId() const { return adUnitId; }
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded && !destroyed; }
    // Shows the loaded advert, which is then used up; nothing happens when none is loaded.
    void Show();
    // Events still under way are dropped; an advert on screen stays until it is closed.
    void Destroy() { destroyed = true; }

protected:
    FullScreenAd(AdNetwork& network, AdFormat format, std::string adUnitId);
    // The advert ran to its end.
    virtual void Completed() { }
    // Raises an event of this advert on the network's thread, unless it has been destroyed.
    void RaiseLater(std::function<void(FullScreenAd&)> raise);

private:
    AdNetwork& network;
    AdFormat format;
    std::string adUnitId;
    std::atomic<bool> loaded{false};
    std::atomic<bool> destroyed{false};
};
