#pragma once
#include "engine/ads/FullScreenAd.h"

// A video that earns the player a reward when watched to its end; closed earlier, it earns
// nothing.
class RewardedAd : public FullScreenAd {
public:
    struct Reward {
        std::string Type;
        double Amount = 0;
    };
    // What the network's rewarded ad units are set up to pay.
    static Reward UnitReward() { return {"Reward", 1}; }

    RewardedAd(AdNetwork& network, std::string adUnitId)
        : FullScreenAd(network, AdFormat::Rewarded, std::move(adUnitId))
    {
    }

    AdEvent<const Reward&> OnUserEarnedReward;

protected:
    void Completed() override
    {
        RaiseLater([](FullScreenAd& ad) { static_cast<RewardedAd&>(ad).OnUserEarnedReward.Invoke(UnitReward()); });
    }
};
