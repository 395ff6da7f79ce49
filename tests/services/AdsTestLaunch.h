#pragma once
#include "common/GameSettings.h"
#include "engine/ads/AdNetwork.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "services/AdsManager.h"
#include "support/GameLaunch.h"

#include <chrono>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

// One run of the game with the simulated ad network set up by the given settings and the ad
// manager in the start scene. The wall clock is set, so it runs with the frames: the request
// throttle and the app-open expiry count game seconds.
struct AdsTestLaunch : GameLaunch {
    static constexpr float Step = 1.0f / 60.0f;

    AdsTestLaunch(const TempDataFolder& folder,
                  std::initializer_list<std::pair<std::string_view, std::string_view>> overrides)
        : GameLaunch(folder)
    {
        Settings settings = GameSettings::Make();
        settings.Set(Settings::AdLatencySeconds, "0.5");
        settings.Set(Settings::AdVideoSeconds, "5");
        settings.Set(Settings::AdInterstitialSeconds, "2");
        for (const auto& [key, value] : overrides)
            settings.Set(key, value);
        world.AddSystem(std::make_unique<MainThreadDispatcher>());
        world.AddSystem(std::make_unique<AdNetwork>(world, settings));
        world.SetService(std::make_unique<Settings>(settings));
        world.SetService(std::make_unique<Reachability>(true));
        world.clock.Set(std::chrono::sys_days{std::chrono::March / 14 / 2026});
        world.RegisterScene("Init",
                            [this](World& w) { ads = w.CreateGameObject("AdsManager")->AddComponent<AdsManager>(); });
        world.RegisterScene("Map2_Dev", [](World&) {});
        world.LoadScene("Init");
    }

    void Run(float seconds)
    {
        for (long frames = std::lround(seconds / Step); frames > 0; --frames)
            world.Step(Step);
    }

    AdNetwork& network() { return *world.System<AdNetwork>(); }

    // Taps a button of the advert on screen as a script would; false when it is not there.
    bool Press(const std::string& path)
    {
        if (!world.Find("AdOverlay/" + path))
            return false;
        Input::SimulateTap("AdOverlay/" + path);
        world.Step(Step);
        return true;
    }
    bool CloseAdvert() { return Press("TopBar/ButtonClose"); }

    void MoveClockOn(double hours)
    {
        world.clock.Set(world.clock.Now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                                std::chrono::duration<double, std::ratio<3600>>(hours)));
    }

    AdsManager* ads = nullptr;
};
