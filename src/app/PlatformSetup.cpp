/*
 * Builds the settings of a run and registers the services that depend on them in the world, in a
 * fixed order: settings, embedded score server, embedded relay, platform services, replay archive.
 * Each stage has a try block of its own, so the returned text names the stage that failed, and an
 * empty optional means that all passed. The embedded servers are set up only while their host
 * setting still has its default.
 */
#include "app/PlatformSetup.h"

#include "app/EmbeddedRelay.h"
#include "app/EmbeddedScoreServer.h"
#include "common/GameSettings.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "engine/window/PlatformServices.h"
#include "leaderboard/LocalBoardReset.h"
#include "replay/ReplayArchive.h"

#include <memory>
#include <stdexcept>

std::optional<std::string> PlatformSetup::Install(World& world, const LaunchOptions& options)
{
    Settings settings = GameSettings::Make();
    try {
        // Each source is applied on top of those before it; offline comes last, so that no
        // override is applied after it.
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
        // Set before the platform services, so that it outlives the HTTP client: stopped while the
        // client still held a connection open, it would wait out the connection's keep-alive time.
        if (settings.SourceOf(GameSettings::ScoreServerHost) == Settings::Source::Default) {
            auto& scores = world.SetService(std::make_unique<EmbeddedScoreServer>(
                options.dataDir, settings.String(GameSettings::ScoreSubmitKey), world.log));
            // The new server's address has to be in the settings before they are moved into the
            // platform services below.
            settings.Override(GameSettings::ScoreServerHost, scores.Url(), "the embedded score server");
            if (scores.KeptAs())
                world.SetService(std::make_unique<LocalBoardReset>(LocalBoardReset{*scores.KeptAs()}));
        }
    } catch (const std::exception& e) {
        return std::string("cannot start the embedded score server: ") + e.what();
    }
    try {
        if (settings.SourceOf(GameSettings::RelayHost) == Settings::Source::Default)
            world.SetService<RelayAddress>(
                std::make_unique<EmbeddedRelay>(settings.String(GameSettings::RelayHost), world.log));
    } catch (const std::exception& e) {
        return std::string("cannot set up the embedded relay: ") + e.what();
    }
    try {
        // This moves the settings away, so nothing after it may read them.
        PlatformServices::Install(world, options.dataDir, std::move(settings));
        world.SetService(std::make_unique<ReplayArchive>(options.dataDir / "replays"));
    } catch (const std::exception& e) {
        return std::string("cannot start the platform services: ") + e.what();
    }
    return std::nullopt;
}
