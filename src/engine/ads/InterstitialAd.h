#pragma once
#include "engine/ads/FullScreenAd.h"

// A full-screen advert between two moments of play; the player closes it once its countdown
// has run.
class InterstitialAd : public FullScreenAd {
public:
    InterstitialAd(AdNetwork& network, std::string adUnitId)
        : FullScreenAd(network, AdFormat::Interstitial, std::move(adUnitId))
    {
    }
};
