#pragma once
#include <filesystem>

class Settings;
class World;

// Fits a world with the desktop's platform services: the main-thread dispatcher and the simulated
// ad network as frame systems, and as services the settings, the key-value store (<dataFolder>/prefs.sqlite), the
// device id, the HTTP client, reachability (off when the Offline setting is on) and the URL
// opener. Logs the settings, secrets hidden.
class PlatformServices {
public:
    // Throws std::runtime_error when the store or the device id cannot be opened or made; the
    // world is then left as it was.
    static void Install(World& world, const std::filesystem::path& dataFolder, Settings settings);
};
