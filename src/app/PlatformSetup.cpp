#include "app/PlatformSetup.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/Settings.h"

#include <stdexcept>

std::optional<std::string> PlatformSetup::Install(World& world, const LaunchOptions& options)
{
    auto settings = std::make_unique<Settings>();
    try {
        if (options.configFile)
            settings->LoadFile(*options.configFile);
        settings->ApplyEnvironment();
        for (const auto& [key, value] : options.settingOverrides)
            settings->Set(key, value);
        if (options.offline)
            settings->Set(Settings::Offline, "true");
    } catch (const std::exception& e) {
        return std::string("bad settings: ") + e.what();
    }
    Log::Info("Settings:\n" + settings->Describe());
    world.SetService(std::move(settings));

    try {
        world.SetService(std::make_unique<KeyValueStore>(options.dataDir / "prefs.sqlite"));
    } catch (const std::exception& e) {
        return std::string("cannot open the save: ") + e.what();
    }
    world.AddSystem(std::make_unique<MainThreadDispatcher>());
    return std::nullopt;
}
