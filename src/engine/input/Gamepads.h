#pragma once
#include "engine/input/KeyCode.h"

#include <cstdint>
#include <set>
#include <vector>

class InputSystem;
struct _SDL_GameController;
union SDL_Event;

// The gamepads, through SDL's game controller API, as keys: the d-pad and the left stick are the
// arrow keys, A is Return, B and Start are Escape, Y and the right shoulder are Tab and the left
// shoulder Shift+Tab. So the game reads one set of keys whatever the player holds, and scripts
// and tests drive the same paths with `key` lines. Pads come and go while the game runs: one
// unplugged lets go of every key it held, or the game would see it held for ever.
class Gamepads {
public:
    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Takes SDL's controller events (true for those) and queues the keys they stand for.
    bool Handle(const SDL_Event& event, InputSystem& input);
    std::size_t Count() const { return pads.size(); }

private:
    struct Pad {
        std::int32_t id = 0; // SDL's instance id
        _SDL_GameController* controller = nullptr;
        std::multiset<KeyCode> held; // Shift is held by the left shoulder's Tab alongside
        int stickX = 0; // -1, 0 or 1: where the left stick stands beyond its dead zone
        int stickY = 0;
    };

    Pad* Find(std::int32_t id);
    void Added(int deviceIndex);
    void Removed(std::int32_t id, InputSystem& input);
    void Button(Pad& pad, int button, bool down, InputSystem& input);
    void Stick(Pad& pad, int axis, int value, InputSystem& input);
    static void Press(Pad& pad, KeyCode key, bool down, InputSystem& input);

    std::vector<Pad> pads;
};
