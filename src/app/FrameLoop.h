#pragma once
#include "app/LaunchOptions.h"
#include "engine/window/ScriptRunner.h"

#include <optional>

class GameWindow;
class World;

// Drives the frames of a run: in the window (real frame time, the window's input) or
// headless (fixed step, nothing drawn), with the script's input before each frame, until the
// player quits, the frame budget is spent or the script has run its last line. Screenshots are
// drawn off screen either way.
class FrameLoop {
public:
    FrameLoop(World& world, const LaunchOptions& options) : world(world), options(options) { }
    // The exit status of the program.
    int Run();
    // The length of the next frame in the window: a stalled frame (a window drag, a slow disk)
    // is clamped so the battle does not jump; a given fixed step is kept.
    float WindowFrameSeconds(float realSeconds) const;

private:
    bool LoadScript();
    void RunHeadless();
    void RunWindow(GameWindow& window);
    // The script's input, then one step; false once the run is over.
    bool Frame(float dt);
    int Finish();

    World& world;
    const LaunchOptions& options;
    std::optional<ScriptRunner> script;
    bool failed = false;
};
