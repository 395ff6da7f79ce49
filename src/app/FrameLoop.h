#pragma once
#include "app/FixedStepAccumulator.h"
#include "app/LaunchOptions.h"
#include "engine/window/ScriptRunner.h"

#include <optional>

class GameWindow;
class World;

// Drives the frames of a run: in the window (fixed steps paid for by real time, drawn once a
// displayed frame, the window's input) or headless (fixed step, nothing drawn), with the script's
// input before each step, until the player quits, the frame budget is spent or the script has run
// its last line. Screenshots are drawn off screen either way.
class FrameLoop {
public:
    FrameLoop(World& world, const LaunchOptions& options) : world(world), options(options) { }
    // The exit status of the program.
    int Run();
    // The steps the next displayed frame plays, each WindowStep() long: a given fixed step is one
    // step a frame, as before; otherwise the real frame time pays for steps of 1/60 s, times the
    // game's speed.
    int WindowSteps(double realSeconds);
    float WindowStep() const { return options.fixedDtGiven ? options.fixedDt : accumulator.Step(); }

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
    FixedStepAccumulator accumulator;
    bool failed = false;
};
