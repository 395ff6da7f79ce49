#pragma once
#include "engine/core/World.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "engine/input/Input.h"
#include "support/GameLaunch.h"
#include "services/AdsManager.h"

#include <initializer_list>
#include <string>
#include <utility>

// One run of the game with the simulated ad network set up by the given settings and the ad
// manager in the start scene. The manager's wall clock follows the game's unscaled clock from a
// fixed moment, so the request throttle and the app-open expiry move with the frames.
struct AdsTestLaunch : GameLaunch {
    static constexpr float Step = 1.0f / 60.0f;

    AdsTestLaunch(const TempDataFolder& folder, std::initializer_list<std::pair<std::string_view, std::string_view>> overrides)
        : GameLaunch(folder)
    {
        Settings settings;
        settings.Set(Settings::AdLatencySeconds, "0.5");
        settings.Set(Settings::AdVideoSeconds, "5");
        settings.Set(Settings::AdInterstitialSeconds, "2");
        for (const auto& [key, value] : overrides)
            settings.Set(key, value);
        world.AddSystem(std::make_unique<MainThreadDispatcher>());
        world.AddSystem(std::make_unique<AdNetwork>(world, settings));
        world.SetService(std::make_unique<Settings>(settings));
        world.SetService(std::make_unique<Reachability>(true));
        world.RegisterScene("Init", [this](World& w) {
            GameObject* holder = w.CreateGameObject("AdsManager");
            holder->SetActive(false);
            ads = holder->AddComponent<AdsManager>();
            ads->Now = [this, &w] { return Start.AddSeconds(w.time.unscaledTime + clockOffsetSeconds); };
            holder->SetActive(true);
        });
        world.RegisterScene("Map2_Dev", [](World&) {});
        world.LoadScene("Init");
    }

    void Run(float seconds)
    {
        for (int frames = static_cast<int>(seconds / Step + 0.5f); frames > 0; --frames)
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

    inline static const DateTime Start{2026, 3, 14, 12, 0, 0, DateTimeKind::Local};
    AdsManager* ads = nullptr;
    double clockOffsetSeconds = 0.0;
};
