#pragma once
#include "app/LaunchOptions.h"
#include "replay/Replay.h"

#include <optional>

class World;

// One run of the game: prepares the data folder, the world and its services, loads the first
// scene and drives frames until the player quits or the frame budget is spent.
class GameApp {
public:
    // With a replay, the run plays it in the window instead of the game.
    explicit GameApp(LaunchOptions options, std::optional<Replay> replay = {})
        : options(std::move(options)), replay(std::move(replay))
    {
    }
    int Run();

private:
    LaunchOptions options;
    std::optional<Replay> replay;
};
