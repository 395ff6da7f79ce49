/*
 * Loads an app-open advert, shows it once and turns what happens on screen into events. Load
 * passes a fresh object to its callback when the network fills the request; Show describes the
 * advert in a presentation whose callbacks go through RaiseLater, which moves them to the
 * network's thread.
 */
#include "engine/ads/AppOpenAd.h"

#include "engine/ads/AdNetwork.h"

namespace {
// What one impression of the simulated network earns: a fixed, plainly made-up price.
const AppOpenAd::AdValue ImpressionValue{2500, "USD"};
}

void AppOpenAd::Load(AdNetwork& network, const std::string& adUnitId, ScreenOrientation orientation, const AdRequest&,
                     LoadCallback onLoaded)
{
    if (orientation != ScreenOrientation::Portrait) {
        // The refusal is queued rather than called here, so the callback does not run inside Load.
        network.RaiseOnNetworkThread([onLoaded = std::move(onLoaded)] {
            onLoaded(nullptr, AdError{AdError::Code::InvalidRequest,
                                      "Invalid request: only portrait app-open adverts are served"});
        });
        return;
    }
    auto answer = [&network, adUnitId, onLoaded = std::move(onLoaded)](const std::optional<AdError>& error) {
        if (error) {
            onLoaded(nullptr, error);
            return;
        }
        onLoaded(std::make_shared<AppOpenAd>(network, adUnitId, network.NextResponseId()), std::nullopt);
    };
    network.RequestFill(AdFormat::AppOpen, adUnitId, std::move(answer));
}

AppOpenAd::AppOpenAd(AdNetwork& network, std::string adUnitId, std::string responseId)
    : network(network), adUnitId(std::move(adUnitId)), responseId(std::move(responseId))
{
}

std::string AppOpenAd::ResponseDescription() const
{
    return "{ResponseId: " + responseId + ", Adapter: SimulatedAdNetwork, AdUnit: " + adUnitId + "}";
}

void AppOpenAd::RaiseLater(std::function<void(AppOpenAd&)> raise)
{
    // The shared pointer keeps the advert alive until the job runs, and destroyed is tested then,
    // so a Destroy after queueing still silences the event.
    network.RaiseOnNetworkThread([self = shared_from_this(), raise = std::move(raise)] {
        if (!self->destroyed)
            raise(*self);
    });
}

void AppOpenAd::Show()
{
    // A destroyed advert also ends up here, but RaiseLater drops its event, so the failure is
    // heard only for one already shown.
    if (!CanShowAd()) {
        RaiseLater([](AppOpenAd& ad) {
            ad.OnAdFullScreenContentFailed.Invoke({AdError::Code::NotReady, "The app-open advert was already shown"});
        });
        return;
    }
    AdPresentation presentation;
    presentation.format = AdFormat::AppOpen;
    presentation.adUnitId = adUnitId;
    auto self = shared_from_this();
    presentation.opened = [self] {
        self->RaiseLater([](AppOpenAd& ad) {
            ad.OnAdFullScreenContentOpened.Invoke();
            ad.OnAdImpressionRecorded.Invoke();
            ad.OnAdPaid.Invoke(ImpressionValue);
        });
    };
    presentation.closed = [self] { self->RaiseLater([](AppOpenAd& ad) { ad.OnAdFullScreenContentClosed.Invoke(); }); };
    presentation.clicked = [self] { self->RaiseLater([](AppOpenAd& ad) { ad.OnAdClicked.Invoke(); }); };
    // The advert is used up only if the network accepts it; after a refusal Show can be tried
    // again.
    if (network.Present(std::move(presentation))) {
        shown = true;
        return;
    }
    RaiseLater([](AppOpenAd& ad) {
        ad.OnAdFullScreenContentFailed.Invoke({AdError::Code::NotReady, "Another advert is already on screen"});
    });
}
