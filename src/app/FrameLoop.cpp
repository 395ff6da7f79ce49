#include "app/FrameLoop.h"

#include "app/ConsoleError.h"
#include "app/FrameStats.h"
#include "app/StopSignals.h"
#include "battle/GameSpeed.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "engine/render/Screen.h"
#include "engine/window/FramePacer.h"
#include "engine/window/GameWindow.h"
#include "engine/window/Presentation.h"
#include "progress/Progress.h"

#include <chrono>

int FrameLoop::Run()
{
    if (!LoadScript())
        return 1;
    if (options.headless) {
        RunHeadless();
        return Finish();
    }
    std::string error;
    const Settings* settings = world.Service<Settings>();
    std::unique_ptr<GameWindow> window =
        GameWindow::Open("Territories", Screen::DefaultWidth, Screen::DefaultHeight,
                         settings ? settings->String(Settings::Renderer) : "auto", error);
    if (!window) {
        if (!options.frames && !options.script) {
            ConsoleError::Print("cannot open the window: " + error + " (try --headless)");
            return 1;
        }
        // A bounded run still gets its frames, script and screenshot without a display.
        Log::Warning("No window (" + error + "): running headless");
        RunHeadless();
        return Finish();
    }
    Presentation::Of(world).SetTarget(window.get());
    RunWindow(*window);
    Presentation::Of(world).SetTarget(nullptr);
    return Finish();
}

bool FrameLoop::LoadScript()
{
    if (!options.script)
        return true;
    script.emplace();
    if (auto error = ScriptRunner::Load(*options.script, *script)) {
        const std::string message = error->Describe(options.script->string());
        ConsoleError::Print(message);
        Log::Error("Script: " + message);
        return false;
    }
    script->SetShotsFolder(options.shots);
    return true;
}

bool FrameLoop::Frame(float dt)
{
    if (const char* signal = StopSignals::Received()) {
        Log::Info(std::string(signal) + " received: stopping as at quit");
        return false;
    }
    if (script) {
        const ScriptRunner::Status status = script->BeforeFrame(world);
        if (status == ScriptRunner::Status::Failed) {
            const std::string message = script->error()->Describe(options.script->string());
            ConsoleError::Print(message);
            Log::Error("Script: " + message);
            failed = true;
            return false;
        }
        if (status == ScriptRunner::Status::Finished)
            return false;
    }
    world.Step(dt);
    if (options.frames && world.time.frameCount >= *options.frames) {
        if (script)
            Log::Warning("Script stopped at line " + std::to_string(script->CurrentLine()) + ": frame budget spent");
        return false;
    }
    return !world.QuitRequested();
}

void FrameLoop::RunHeadless()
{
    // A headless run plays a fixed step as fast as the machine can: its calendar runs on with the
    // frames, or countdowns and request throttles would see the machine's speed instead of the
    // game's time and the same scripted run would not play the same on every machine.
    world.clock.Set(world.clock.Now());
    while (Frame(options.fixedDt)) { }
}

int FrameLoop::WindowSteps(double realSeconds)
{
    // A headless run is not shown, so it has no pace to speed up.
    if (options.fixedDtGiven)
        return GameSpeed::StepsPerFrame;
    // A replay watched at 8x makes each frame slower to play and draw; with the battle's cap it
    // would drop time on every slow frame and fall far behind its speed. Its cap follows its
    // speed, so only a true stall (half a second at 8x) is dropped.
    const int speed = GameSpeed::StepsPerFrame;
    const int cap = options.replay ? accumulator.MaxSteps() * speed : accumulator.MaxSteps();
    return accumulator.Add(realSeconds, cap) * speed;
}

void FrameLoop::RunWindow(GameWindow& window)
{
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    const Settings* settings = world.Service<Settings>();
    const double statsSeconds = settings ? settings->Number(Settings::FrameStatsSeconds) : 0.0;
    std::optional<FrameStats> stats;
    if (statsSeconds > 0)
        stats.emplace(statsSeconds);
    auto last = Clock::now();
    FramePacer pacer(window.RefreshRate(), last);
    while (window.PollEvents(world)) {
        const auto now = Clock::now();
        const double real = Seconds(now - last).count();
        last = now;
        // The battle moves in whole steps, the input queued since the last one going into the
        // first; the picture is drawn once, whatever the number of steps.
        bool running = true;
        for (int steps = WindowSteps(real); running && steps > 0; --steps)
            running = Frame(WindowStep());
        if (!running)
            break;
        const auto updated = Clock::now();
        world.Render();
        if (stats) {
            // Rendering ends in the window's present, which waits for the display's refresh.
            const double present = window.PresentSeconds();
            const double render = Seconds(Clock::now() - updated).count();
            if (auto line = stats->Add({Seconds(now.time_since_epoch()).count(), Seconds(updated - now).count(),
                                        render - present, present, Presentation::Of(world).RenderersDrawn()}))
                Log::Info(*line);
        }
        // Whatever the vsync flag says, a present that does not wait would let the loop spin.
        pacer.FrameDone();
    }
}

int FrameLoop::Finish()
{
    world.Quit();
    // A run whose progress did not reach the disk has failed, whatever else went well.
    if (const std::optional<std::string> problem = Progress::UnsavedProblem()) {
        ConsoleError::Print("the progress was not saved: " + *problem);
        Log::Error("[Progress] The progress was not saved: " + *problem);
        failed = true;
    }
    if (options.screenshot && !failed) {
        const std::string error = Presentation::Of(world).SaveScreenshot(*options.screenshot);
        if (!error.empty()) {
            ConsoleError::Print("cannot save the screenshot '" + options.screenshot->string() + "': " + error);
            return 1;
        }
    }
    return failed ? 1 : 0;
}
