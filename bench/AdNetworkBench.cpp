// What the simulated ad network costs a frame: nothing due (most frames), and a frame in which a
// burst of loads completes and every event crosses to the main loop.
#include "engine/ads/AdNetwork.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/core/World.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/Settings.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr float Frame = 1.0f / 60.0f;

struct NetworkWorld {
    explicit NetworkWorld(bool withNetwork)
    {
        world.log.SetEcho(false);
        settings.Set(Settings::AdLatencySeconds, "0");
        settings.Set(Settings::AdFillRate, "1");
        world.AddSystem(std::make_unique<MainThreadDispatcher>());
        if (withNetwork)
            world.AddSystem(std::make_unique<AdNetwork>(world, settings));
    }
    World world;
    Settings settings;
};

void IdleFrame(benchmark::State& state)
{
    NetworkWorld setup(state.range(0) != 0);
    for (auto _ : state)
        setup.world.Step(Frame);
    state.SetLabel(state.range(0) ? "with the ad network" : "without");
}
BENCHMARK(IdleFrame)->Arg(0)->Arg(1);

void FrameWithLoadsCompleting(benchmark::State& state)
{
    NetworkWorld setup(true);
    AdNetwork& network = *setup.world.System<AdNetwork>();
    MainThreadDispatcher& dispatcher = *setup.world.System<MainThreadDispatcher>();
    std::vector<std::shared_ptr<InterstitialAd>> ads;
    int delivered = 0;
    for (int i = 0; i < state.range(0); ++i) {
        ads.push_back(std::make_shared<InterstitialAd>(network, "unit"));
        ads.back()->OnAdLoaded.Add([&dispatcher, &delivered] { dispatcher.Enqueue([&delivered] { ++delivered; }); });
    }
    for (auto _ : state) {
        for (auto& ad : ads)
            ad->LoadAd(AdRequest{});
        setup.world.Step(Frame); // the batch runs on the network's thread
        setup.world.Step(Frame); // its events run on the main loop
    }
    benchmark::DoNotOptimize(delivered);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithLoadsCompleting)->Arg(1)->Arg(100);

}
