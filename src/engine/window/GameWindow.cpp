/*
 * Runs an SDL window and its renderer: Open builds both, PollEvents turns SDL's queue into world
 * input, and BeginFrame and EndFrame bracket the drawing of a frame. UpdateViewport works out the
 * picture's rectangle and scale, which drawing and pointer mapping share, so it has to run again
 * whenever the size changes. Open calls it before handing out the window, which is why BeginFrame
 * can count on a painter.
 */
#include "engine/window/GameWindow.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Gamepads.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlKeys.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlSubsystems.h"
#include "engine/window/GlDriverProbe.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

// Once the GameWindow exists, a failure can simply return: its destructor destroys what was made
// so far and stops video. Before that point the subsystem has to be stopped by hand.
std::unique_ptr<GameWindow> GameWindow::Open(const std::string& title, int width, int height, std::string_view renderer,
                                             std::string& error)
{
    // Must come before video starts, because the probe gives no name once it runs. An empty name
    // does not count as software, so the accelerated renderer is then tried.
    const std::string gl = renderer == "auto" ? GlDriverProbe::RendererName() : "";
    error = SdlSubsystems::Start(SDL_INIT_VIDEO);
    if (!error.empty())
        return nullptr;
    // Without a display SDL falls back to drivers that draw nowhere; that is no window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // Such a driver is accepted only if the environment names that very one: "dummy" passes when
    // SDL_VIDEODRIVER is "dummy", but not as SDL's own fallback.
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked)) {
        error = "no display (SDL offers only its '" + driver + "' video driver)";
        SdlSubsystems::Stop(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<GameWindow> w(new GameWindow());
    w->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window, 180, 320);
    const bool software = renderer == "software" || (renderer == "auto" && GlDriverProbe::IsSoftware(gl));
    if (!software)
        w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    const std::string why = renderer == "software" ? "as the settings ask"
                            : software             ? "the GL driver (" + gl + ") rasterises in software"
                                                   : "no accelerated renderer";
    // Reached when software was chosen and also when the accelerated renderer could not be
    // created, so asking for "accelerated" still falls back.
    if (!w->renderer) {
        // Else SDL would present the software renderer's frames through a GL texture, and first
        // open a hidden GL window to see whether that is worth it, loading the GL driver anyway.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_SOFTWARE);
        if (w->renderer)
            Log::Info("Window: SDL's software renderer, " + why);
    }
    if (!w->renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->renderer, &info) == 0)
        w->rendererName = info.name;
    SDL_StartTextInput();
    // Pads plugged in now or later announce themselves through the event queue.
    if (const std::string pads = SdlSubsystems::Start(SDL_INIT_GAMECONTROLLER); pads.empty())
        w->gamepads = std::make_unique<Gamepads>();
    else
        Log::Warning("Window: no gamepads (" + pads + ")");
    w->UpdateViewport();
    Log::Info("Window open: " + std::to_string(width) + " x " + std::to_string(height) + ", renderer " +
              w->rendererName);
    return w;
}

// Users go before what they use: the pads before their subsystem, the painter before its renderer,
// the renderer before the window. gamepads is set only if its subsystem started, so it also tells
// whether to stop that. The null checks serve an Open that failed halfway.
GameWindow::~GameWindow()
{
    if (gamepads) {
        gamepads.reset();
        SdlSubsystems::Stop(SDL_INIT_GAMECONTROLLER);
    }
    painter.reset();
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    SdlSubsystems::Stop(SDL_INIT_VIDEO);
}

// A failed query also gives 0, which FramePacer replaces with its default rate.
int GameWindow::RefreshRate() const
{
    SDL_DisplayMode mode;
    return SDL_GetWindowDisplayMode(window, &mode) == 0 ? mode.refresh_rate : 0;
}

void GameWindow::UpdateViewport()
{
    int windowW = 1, windowH = 1, outW = 1, outH = 1;
    SDL_GetWindowSize(window, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    // 2 when the output has twice the window's width in points; the max keeps a zero width from
    // dividing.
    pixelScale = float(outW) / float(std::max(1, windowW));
    // The largest 9:16 picture that fits, centred.
    const float aspect = float(Screen::DefaultWidth) / float(Screen::DefaultHeight);
    // Tries the full width first and falls back to the full height. An output of 1600 x 900 would
    // need a height of about 2844, so h becomes 900 and w 506.25, floored to 506, with the left
    // edge at 547.
    float w = float(outW);
    float h = w / aspect;
    if (h > float(outH)) {
        h = float(outH);
        w = h * aspect;
    }
    w = std::floor(w);
    h = std::floor(h);
    viewport = {std::floor((outW - w) * 0.5f), std::floor((outH - h) * 0.5f), w, h};
    // Screen is measured in window points, not output pixels: a picture 506 pixels wide at scale 2
    // counts as 253.
    Screen::SetSize(int(std::lround(w / pixelScale)), int(std::lround(h / pixelScale)));
    // The painter's scale is fixed at creation; a new DPI factor needs a new one.
    if (!painter || painter->pixelScale() != pixelScale)
        painter = std::make_unique<Painter>(renderer, pixelScale);
}

// Goes from window points to output pixels, takes off the picture's corner, and returns to points.
// At scale 2 with the viewport at x 100, windowX 80 gives (160 - 100) / 2 = 30. Positions over the
// bars are not clamped and come out negative or beyond the picture.
glm::vec2 GameWindow::ToView(int windowX, int windowY) const
{
    return {(windowX * pixelScale - viewport.x) / pixelScale, (windowY * pixelScale - viewport.y) / pixelScale};
}

bool GameWindow::PollEvents(World& world)
{
    InputSystem& input = InputSystem::Of(world);
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        // Pads see each event first; one they handle goes no further.
        if (gamepads && gamepads->Handle(e, input))
            continue;
        switch (e.type) {
        case SDL_QUIT:
            // Only noted, so the rest of the queue is still delivered before the caller learns of
            // it.
            open = false;
            break;
        case SDL_WINDOWEVENT:
            // Takes effect at once, so pointer events later in the same queue are mapped with the
            // new viewport.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                UpdateViewport();
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                world.SendApplicationFocus(true);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                world.SendApplicationFocus(false);
            else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                world.SendApplicationPause(true);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                world.SendApplicationPause(false);
            break;
        case SDL_MOUSEMOTION:
            input.Queue({InputEvent::Kind::PointerMove, ToView(e.motion.x, e.motion.y), 0.0f, KeyCode::None, {}});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                input.Queue(
                    {e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp,
                     ToView(e.button.x, e.button.y),
                     0.0f,
                     KeyCode::None,
                     {}});
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            // The position is asked of SDL at this moment, so the scroll goes to where the mouse
            // is now.
            SDL_GetMouseState(&x, &y);
            input.Queue({InputEvent::Kind::Scroll, ToView(x, y), e.wheel.preciseY, KeyCode::None, {}});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Keys without a KeyCode are dropped here; the characters they type still arrive as
            // SDL_TEXTINPUT.
            if (const KeyCode key = SdlKeys::FromSdl(e.key.keysym.sym); key != KeyCode::None)
                input.Queue(
                    {e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, {}, 0.0f, key, {}});
            break;
        case SDL_TEXTINPUT:
            input.Queue({InputEvent::Kind::Text, {}, 0.0f, KeyCode::None, e.text.text});
            break;
        default:
            break;
        }
    }
    return open;
}

Painter* GameWindow::BeginFrame()
{
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 8, 10, 18, 255);
    SDL_RenderClear(renderer);
    // The clear covered the whole output, bars included. From here drawing is confined to the
    // picture, with its corner as the origin.
    const SDL_Rect view{int(viewport.x), int(viewport.y), int(viewport.width), int(viewport.height)};
    SDL_RenderSetViewport(renderer, &view);
    painter->BeginFrame();
    return painter.get();
}

void GameWindow::EndFrame()
{
    // A steady clock, so a change of the system time cannot distort the measured wait.
    const auto start = std::chrono::steady_clock::now();
    SDL_RenderPresent(renderer);
    presentSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
