#include "app/PlatformSetup.h"

#include "engine/core/World.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/Settings.h"

#include <stdexcept>

std::optional<std::string> PlatformSetup::Install(World& world, const LaunchOptions& options)
{
    Settings settings;
    try {
        if (options.configFile)
            settings.LoadFile(*options.configFile);
        settings.ApplyEnvironment();
        for (const auto& [key, value] : options.settingOverrides)
            settings.Set(key, value);
        if (options.offline)
            settings.Set(Settings::Offline, "true");
    } catch (const std::exception& e) {
        return std::string("bad settings: ") + e.what();
    }
    try {
        PlatformServices::Install(world, options.dataDir, std::move(settings));
    } catch (const std::exception& e) {
        return std::string("cannot start the platform services: ") + e.what();
    }
    return std::nullopt;
}
