#pragma once
#include "app/LaunchOptions.h"

class World;

// One run of the game: prepares the data folder, the world and its services, loads the first
// scene and drives frames until the player quits or the frame budget is spent.
class GameApp {
public:
    explicit GameApp(LaunchOptions options) : options(std::move(options)) { }
    int Run();

private:
    LaunchOptions options;
};
