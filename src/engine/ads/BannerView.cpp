/*
 * Requests a fill for a banner and hands the banner to the network for display. The pending load
 * holds a shared pointer, so the banner outlives it, and a late answer after Destroy changes
 * nothing.
 */
#include "engine/ads/BannerView.h"

#include "engine/ads/AdNetwork.h"

BannerView::BannerView(AdNetwork& network, std::string adUnitId, AdSize, AdPosition)
    : network(network), adUnitId(std::move(adUnitId))
{
}

void BannerView::LoadAd(const AdRequest&)
{
    network.RequestFill(AdFormat::Banner, adUnitId, [self = shared_from_this()](std::optional<AdError> error) {
        if (self->destroyed)
            return;
        if (error) {
            self->OnBannerAdLoadFailed.Invoke(*error);
            return;
        }
        // Set before the event, so a handler asking IsLoaded gets true.
        self->loaded = true;
        self->OnBannerAdLoaded.Invoke();
    });
}

void BannerView::Show()
{
    if (!destroyed)
        network.ShowBanner(shared_from_this());
}

void BannerView::Hide() { network.HideBanner(*this); }

void BannerView::Destroy()
{
    destroyed = true;
    network.HideBanner(*this);
}
