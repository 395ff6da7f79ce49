/*
 * Answers ad requests and raises events as jobs on the network's thread, while the main thread
 * keeps track of what is on screen. Requests and focus changes post jobs; BeforeUpdate starts a
 * batch of them and AfterLateUpdate finishes it, so both must run in every frame. Reachability
 * crosses between the threads as an atomic, and the overlay and banner pointers belong to the main
 * thread.
 */
#include "engine/ads/AdNetwork.h"

#include "engine/ads/AdBanner.h"
#include "engine/ads/AdOverlay.h"
#include "engine/ads/BannerView.h"
#include "engine/core/Log.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"

#include <cstdio>

namespace {
AdNetwork::Config ConfigFrom(const Settings& settings)
{
    AdNetwork::Config config;
    config.fillRate = settings.Number(Settings::AdFillRate);
    config.latencySeconds = settings.Number(Settings::AdLatencySeconds);
    config.rewardedSeconds = static_cast<float>(settings.Number(Settings::AdVideoSeconds));
    config.interstitialSeconds = static_cast<float>(settings.Number(Settings::AdInterstitialSeconds));
    return config;
}

// Follows the world's seed without drawing from its generator, so adding the network changes no
// other random draw of a run.
std::uint32_t SeedFrom(const Random& worldRandom) { return Random(worldRandom).NextUInt(); }

std::string Format(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Percent(double share) { return Format("%.0f%%", share * 100.0); }
}

// In the initialisers, the settings being read are the parameter, which hides the member. Only
// numbers are copied out, so a later change to them does not reach the network.
AdNetwork::AdNetwork(World& world, const Settings& settings)
    : world(world), settings(ConfigFrom(settings)), random(SeedFrom(world.random))
{
    focusToken = world.applicationFocus.Add([this](bool focused) {
        const AppState state = focused ? AppState::Foreground : AppState::Background;
        RaiseOnNetworkThread([this, state] { OnAppStateChanged.Invoke(state); });
    });
}

// The focus handler captures this object, so it goes before the members it posts to.
AdNetwork::~AdNetwork() { world.applicationFocus.Remove(focusToken); }

void AdNetwork::Initialize(std::function<void(const std::string& status)> onComplete)
{
    const std::string status = "SimulatedAdNetwork: Ready (fill rate " + Percent(settings.fillRate) + ", latency " +
                               Format("%g", settings.latencySeconds) + " s)";
    // The job carries its own copy of the status and calls onComplete untested, so that must hold
    // a function.
    thread.Post(settings.latencySeconds, [onComplete = std::move(onComplete), status] { onComplete(status); });
}

void AdNetwork::RequestFill(AdFormat format, const std::string& adUnitId,
                            std::function<void(std::optional<AdError>)> onResult)
{
    // The decision is made inside the job, so it uses the reachability at the time of the answer,
    // not of the request.
    thread.Post(settings.latencySeconds,
                [this, format, adUnitId, onResult = std::move(onResult)] { onResult(DecideFill(format, adUnitId)); });
}

std::optional<AdError> AdNetwork::DecideFill(AdFormat format, const std::string& adUnitId)
{
    const std::string what = std::string(AdFormatName(format)) + " for ad unit '" + adUnitId + "'";
    if (adUnitId.empty())
        return AdError{AdError::Code::InvalidRequest, "Invalid request: the " + what + " has no ad-unit id"};
    if (!reachable)
        return AdError{AdError::Code::NetworkError,
                       "Network error: the internet is unreachable, so no " + what + " could be fetched"};
    // Drawn only after the other checks pass, so a request they refuse uses up no random number.
    // At a rate of 0.9 a draw of 0.93 is refused; a rate of 0 refuses all.
    if (std::uniform_real_distribution<double>(0.0, 1.0)(random) >= settings.fillRate)
        return AdError{AdError::Code::NoFill,
                       "No fill: the network had no " + what + " (fill rate " + Percent(settings.fillRate) + ")"};
    return std::nullopt;
}

void AdNetwork::RaiseOnNetworkThread(std::function<void()> raise) { thread.Post(0.0, std::move(raise)); }

bool AdNetwork::Present(AdPresentation presentation)
{
    if (overlay) {
        Log::Warning("[AdNetwork] a " + std::string(AdFormatName(presentation.format)) +
                     " was not shown: another advert is on screen");
        return false;
    }
    overlay = AdOverlay::Create(world, *this, std::move(presentation));
    return true;
}

void AdNetwork::OverlayGone(const AdOverlay* gone)
{
    // A report from an overlay other than the current one must not clear the current one.
    if (overlay == gone)
        overlay = nullptr;
}

void AdNetwork::ShowBanner(const std::shared_ptr<const BannerView>& banner)
{
    // Replaces any banner shown before. The weak pointer does not keep the banner alive, so a
    // destroyed one drops off the screen by itself.
    shownBanner = banner;
    if (!bannerStrip)
        bannerStrip = AdBanner::Create(world, *this);
}

void AdNetwork::HideBanner(const BannerView& banner)
{
    // If a second banner has taken over, hiding the first leaves the second in place.
    if (shownBanner.lock().get() == &banner)
        shownBanner.reset();
}

std::shared_ptr<const BannerView> AdNetwork::BannerOnScreen() const
{
    // Holding a shared pointer keeps the banner alive through the check and for the caller.
    std::shared_ptr<const BannerView> banner = shownBanner.lock();
    return banner && banner->IsLoaded() ? banner : nullptr;
}

void AdNetwork::BeforeUpdate()
{
    const Reachability* reachability = world.Service<Reachability>();
    // Without a Reachability service the network counts as reachable. This is stored before the
    // batch starts, so the batch's jobs see this frame's value.
    reachable = !reachability || reachability->IsReachable();
    thread.StartBatch(world.time.unscaledTime);
}

void AdNetwork::AfterLateUpdate() { thread.FinishBatch(); }
