/*
 * Builds the parts that can fail into local pointers first and hands them to the world only
 * afterwards, so an exception part-way frees them and leaves the world untouched. New fallible
 * steps belong above the first AddSystem.
 */
#include "engine/window/PlatformServices.h"

#include "engine/ads/AdNetwork.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceId.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"

#include <sstream>

void PlatformServices::Install(World& world, const std::filesystem::path& dataFolder, Settings settings)
{
    // Everything that can fail comes first.
    auto store = std::make_unique<KeyValueStore>(KeyValueStore::FileIn(dataFolder));
    auto deviceId = std::make_unique<DeviceId>(DeviceId::LoadOrCreate(dataFolder));
    auto dispatcher = std::make_unique<MainThreadDispatcher>();
    // Takes the dispatcher by reference: moving the unique_ptr below changes its owner, not the
    // object's address.
    auto http = std::make_unique<HttpClient>(*dispatcher, settings);

    std::istringstream description(settings.Describe());
    for (std::string line; std::getline(description, line);)
        Log::Info("[Settings] " + line);

    world.AddSystem(std::move(dispatcher));
    world.AddSystem(std::make_unique<AdNetwork>(world, settings));
    world.SetService(std::move(store));
    world.SetService(std::move(deviceId));
    world.SetService(std::move(http));
    world.SetService(std::make_unique<Reachability>(!settings.Flag(Settings::Offline)));
    world.SetService(std::make_unique<UrlOpener>());
    // Comes last because it moves from settings, which the ad network and the Offline flag still
    // read above.
    world.SetService(std::make_unique<Settings>(std::move(settings)));
}
