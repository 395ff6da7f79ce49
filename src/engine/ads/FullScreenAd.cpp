/*
 * Carries the load and show cycle shared by the full-screen formats. LoadAd marks the advert
 * loaded from the network's answer, Show spends that mark, and the overlay's callbacks return
 * through RaiseLater as events, which are dropped if the advert is destroyed before they run.
 */
#include "engine/ads/FullScreenAd.h"

#include "engine/ads/AdNetwork.h"
#include "engine/core/Log.h"

FullScreenAd::FullScreenAd(AdNetwork& network, AdFormat format, std::string adUnitId)
    : network(network), format(format), adUnitId(std::move(adUnitId))
{
}

void FullScreenAd::RaiseLater(std::function<void(FullScreenAd&)> raise)
{
    network.RaiseOnNetworkThread([self = shared_from_this(), raise = std::move(raise)] {
        if (!self->destroyed)
            raise(*self);
    });
}

void FullScreenAd::LoadAd(const AdRequest&)
{
    network.RequestFill(format, adUnitId, [self = shared_from_this()](std::optional<AdError> error) {
        if (self->destroyed)
            return;
        if (error) {
            self->OnAdFailedToLoad.Invoke(*error);
            return;
        }
        self->loaded = true;
        self->OnAdLoaded.Invoke();
    });
}

void FullScreenAd::Show()
{
    if (!IsLoaded()) {
        Log::Warning("[AdNetwork] the " + std::string(AdFormatName(format)) + " of ad unit '" + adUnitId +
                     "' was not shown: it is not loaded");
        return;
    }
    AdPresentation presentation;
    presentation.format = format;
    presentation.adUnitId = adUnitId;
    // The overlay keeps the advert alive while it is on screen.
    auto self = shared_from_this();
    presentation.opened = [self] { self->RaiseLater([](FullScreenAd& ad) { ad.OnAdOpening.Invoke(); }); };
    // Called directly rather than through RaiseLater: the derived class decides what to raise, as
    // RewardedAd does with its reward.
    presentation.completed = [self] { self->Completed(); };
    presentation.closed = [self] { self->RaiseLater([](FullScreenAd& ad) { ad.OnAdClosed.Invoke(); }); };
    // A refused presentation leaves the advert loaded, so a later Show can use it without another
    // load.
    if (network.Present(std::move(presentation)))
        loaded = false;
}
