#pragma once
#include "engine/ads/AdError.h"
#include "engine/ads/AdEvent.h"
#include "engine/ads/AdRequest.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class AdNetwork;

// A full-screen advert shown when the player comes back to the game. Unlike the other formats
// it is loaded by a class-wide call that hands over a ready advert (or an error) on the network's
// thread; its own events are raised there too. Show and Destroy belong to the main thread.
class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
public:
    enum class ScreenOrientation { Portrait, Landscape };
    // Revenue of one impression, in millionths of the currency.
    struct AdValue {
        long long Value = 0;
        std::string CurrencyCode;
    };
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error)>;

    // The game's frame is upright, so only portrait adverts are served.
    static void Load(AdNetwork& network, const std::string& adUnitId, ScreenOrientation orientation,
                     const AdRequest& request, LoadCallback onLoaded);

    AppOpenAd(AdNetwork& network, std::string adUnitId, std::string responseId);

    AdEvent<const AdValue&> OnAdPaid;
    AdEvent<> OnAdImpressionRecorded;
    AdEvent<> OnAdClicked;
    AdEvent<> OnAdFullScreenContentOpened;
    AdEvent<> OnAdFullScreenContentClosed;
    AdEvent<const AdError&> OnAdFullScreenContentFailed;

    // Not yet shown and not destroyed.
    bool CanShowAd() const { return !shown && !destroyed; }
    // Fails (OnAdFullScreenContentFailed) when it cannot be shown.
    void Show();
    void Destroy() { destroyed = true; }
    // Where the advert came from, for the log.
    std::string ResponseDescription() const;

private:
    void RaiseLater(std::function<void(AppOpenAd&)> raise);

    AdNetwork& network;
    std::string adUnitId;
    std::string responseId;
    std::atomic<bool> shown{false};
    std::atomic<bool> destroyed{false};
};
