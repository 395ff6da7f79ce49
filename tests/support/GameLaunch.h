#pragma once
// Header-only so the heroes and services tests can use it too.
#include "engine/core/World.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

// A data folder that outlives the launches made on it; removed at the end of the test.
class TempDataFolder {
public:
    std::filesystem::path Store() const { return KeyValueStore::FileIn(folder.path()); }

private:
    TempFolder folder{"territories-progress"};
};

// One run of the game on a data folder: a fresh world with the folder's store as its service.
class GameLaunch {
public:
    explicit GameLaunch(const TempDataFolder& folder, int busyMilliseconds = KeyValueStore::DefaultBusyMilliseconds)
        : store(world.SetService(std::make_unique<KeyValueStore>(folder.Store(), busyMilliseconds)))
    {
        world.log.SetEcho(false);
    }

    World world;
    KeyValueStore& store;
};
