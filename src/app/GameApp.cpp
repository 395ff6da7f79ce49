/*
 * Brings up one run in order of need and hands it to FrameLoop: stop signals, the data folder and
 * its lock, the world with its log, the platform services, the world data, then the scenes. A step
 * that reports a problem prints it and ends the run before the next one starts; once the log is
 * open, the problem is logged too.
 */
#include "app/GameApp.h"

#include "app/ConsoleError.h"
#include "app/DataFolder.h"
#include "app/FrameLoop.h"
#include "app/PlatformSetup.h"
#include "app/StopSignals.h"
#include "engine/core/GameDataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolderLock.h"
#include "scenes/ReplayScene.h"
#include "scenes/Scenes.h"
#include "scenes/demo/DemoScene.h"
#include "world/WorldDataError.h"
#include "world/WorldDataLoader.h"

#include <optional>
#include <random>

int GameApp::Run()
{
    StopSignals::Install();
    if (auto error = DataFolder::Prepare(options.dataDir)) {
        ConsoleError::Print(*error);
        return 1;
    }
    // Declared outside the try block and before the world: locals are destroyed in reverse order,
    // so the lock is held until the world is gone.
    std::optional<DataFolderLock> lock;
    try {
        lock.emplace(options.dataDir);
    } catch (const std::runtime_error& error) {
        ConsoleError::Print(error.what());
        return 1;
    }
    // A drawn seed is written to the log below, so the same seed can be given to a later run.
    const std::uint32_t seed = options.seedGiven ? options.seed : std::random_device{}();
    World world(seed);
    if (!world.log.OpenFile(options.dataDir / "territories.log")) {
        ConsoleError::Print("cannot write the log in '" + options.dataDir.string() + "'");
        return 1;
    }
    Log::Info("Territories " TERRITORIES_VERSION " starting, data folder " + options.dataDir.string() + ", game data " +
              GameDataFolder::Path().string() + ", seed " + std::to_string(seed));
    if (auto error = PlatformSetup::Install(world, options)) {
        Log::Error(*error);
        ConsoleError::Print(*error);
        return 2;
    }

    if (!options.demo) {
        // Bad world data stops the game here, naming its file and line, before any scene uses it.
        try {
            WorldDataLoader::Of(world);
        } catch (const WorldDataError& error) {
            const std::string message = std::string("the world data cannot be loaded: ") + error.what();
            Log::Error(message);
            ConsoleError::Print(message);
            return 1;
        }
    }

    Scenes::RegisterAll(world);
    if (replay)
        ReplayScene::Register(world, *replay);
    // The scene is chosen by name, hence the registration first. A replay takes precedence over
    // the demo.
    world.LoadScene(replay ? ReplayScene::Name : options.demo ? DemoScene::Name : SceneNames::StartScene);
    const int status = FrameLoop(world, options).Run();
    Log::Info("Territories stopped after " + std::to_string(world.time.frameCount) + " frames");
    return status;
}
