#pragma once
#include "app/LaunchOptions.h"

#include <optional>
#include <string>

class World;

// Gives a world the platform services of a desktop run: settings, the save store, the
// main-thread dispatcher, HTTP, reachability, device id, links. Returns the error text when one cannot be set up.
class PlatformSetup {
public:
    static std::optional<std::string> Install(World& world, const LaunchOptions& options);
};
