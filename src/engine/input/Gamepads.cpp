/*
 * Turns SDL controller events into key events on the input queue. Handle is the way in: device
 * events open or close a pad, while button and axis events find their pad by id and become key
 * presses and releases. All of these go through Press, which records in the pad's held set what
 * has been queued as down. Removed relies on that record to release whatever a vanished pad still
 * held.
 */
#include "engine/input/Gamepads.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace {

// The stick counts as pushed past half way and as back once under a third: between the two it
// keeps what it was, so a thumb resting near the edge does not flicker the key.
constexpr int StickPressed = 16384;
constexpr int StickReleased = 10923;

KeyCode PadKeyOf(int button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return KeyCode::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return KeyCode::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return KeyCode::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return KeyCode::Right;
    case SDL_CONTROLLER_BUTTON_A:
        return KeyCode::Return;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START:
        return KeyCode::Escape;
    case SDL_CONTROLLER_BUTTON_Y:
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return KeyCode::Tab;
    default:
        return KeyCode::None;
    }
}

// The previous side matters just between the two thresholds. At 12000 a stick that was at 0 stays
// 0, while one that was at 1 stays 1 until the value drops to 10922 or lower.
int StickSide(int value, int was)
{
    if (value >= StickPressed)
        return 1;
    if (value <= -StickPressed)
        return -1;
    return std::abs(value) < StickReleased ? 0 : was;
}

}

Gamepads::~Gamepads()
{
    for (const Pad& pad : pads)
        SDL_GameControllerClose(pad.controller);
}

Gamepads::Pad* Gamepads::Find(std::int32_t id)
{
    const auto it = std::find_if(pads.begin(), pads.end(), [id](const Pad& pad) { return pad.id == id; });
    return it == pads.end() ? nullptr : &*it;
}

bool Gamepads::Handle(const SDL_Event& e, InputSystem& input)
{
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // For this event SDL puts a device index in which; in the other controller events it is
        // the instance id that Find compares.
        Added(e.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        Removed(e.cdevice.which, input);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (Pad* pad = Find(e.cbutton.which))
            Button(*pad, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, input);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        if (Pad* pad = Find(e.caxis.which))
            Stick(*pad, e.caxis.axis, e.caxis.value, input);
        return true;
    default:
        return false;
    }
}

void Gamepads::Added(int deviceIndex)
{
    // At start SDL announces the pads already plugged in; a pad is opened once.
    if (Find(SDL_JoystickGetDeviceInstanceID(deviceIndex)))
        return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("[Input] a gamepad cannot be opened: ") + SDL_GetError());
        return;
    }
    Pad pad;
    // The device index can shift as pads come and go, so the pad is stored under its instance id,
    // which later events carry.
    pad.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    pad.controller = controller;
    pads.push_back(std::move(pad));
    const char* name = SDL_GameControllerName(controller);
    Log::Info(std::string("[Input] gamepad connected: ") + (name ? name : "unnamed"));
}

void Gamepads::Removed(std::int32_t id, InputSystem& input)
{
    Pad* pad = Find(id);
    if (!pad)
        return;
    // Each Press erases one entry and queues its KeyUp, so the loop ends with the set empty. It
    // must run before the erase below, which destroys the pad and leaves the pointer unusable.
    while (!pad->held.empty())
        Press(*pad, *pad->held.begin(), false, input);
    SDL_GameControllerClose(pad->controller);
    pads.erase(pads.begin() + (pad - pads.data()));
    Log::Info("[Input] gamepad disconnected");
}

void Gamepads::Button(Pad& pad, int button, bool down, InputSystem& input)
{
    const KeyCode key = PadKeyOf(button);
    if (key == KeyCode::None)
        return;
    // Shift goes down before Tab and comes up after it, so both Tab events fall while Shift is
    // held.
    const bool back = button == SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
    if (back && down)
        Press(pad, KeyCode::LeftShift, true, input);
    Press(pad, key, down, input);
    if (back && !down)
        Press(pad, KeyCode::LeftShift, false, input);
}

void Gamepads::Stick(Pad& pad, int axis, int value, InputSystem& input)
{
    const bool horizontal = axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!horizontal && axis != SDL_CONTROLLER_AXIS_LEFTY)
        return;
    int& side = horizontal ? pad.stickX : pad.stickY;
    const int now = StickSide(value, side);
    if (now == side)
        return;
    // SDL's y grows downwards, as the screen's does.
    const KeyCode negative = horizontal ? KeyCode::Left : KeyCode::Up;
    const KeyCode positive = horizontal ? KeyCode::Right : KeyCode::Down;
    // A stick thrown straight across lets go of the old side first: with side at -1, a horizontal
    // value of 20000 queues Left up, then Right down.
    if (side != 0)
        Press(pad, side < 0 ? negative : positive, false, input);
    side = now;
    if (side != 0)
        Press(pad, side < 0 ? negative : positive, true, input);
}

void Gamepads::Press(Pad& pad, KeyCode key, bool down, InputSystem& input)
{
    if (down) {
        pad.held.insert(key);
    } else {
        // Erasing by iterator takes out one entry; erasing by key would drop every press of it. A
        // release with no recorded press queues nothing.
        const auto it = pad.held.find(key);
        if (it == pad.held.end())
            return;
        pad.held.erase(it);
    }
    input.Queue({down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, {}, 0.0f, key, {}});
}
