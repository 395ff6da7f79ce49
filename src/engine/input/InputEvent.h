#pragma once
#include "engine/input/KeyCode.h"

#include <glm/vec2.hpp>
#include <string>

// A raw event from the window or from a simulation, applied at the start of the next frame.
struct InputEvent {
    enum class Kind { PointerMove, PointerDown, PointerUp, Scroll, KeyDown, KeyUp, Text, Tap };
    Kind kind = Kind::PointerMove;
    glm::vec2 position{0.0f}; // game view pixels
    float scroll = 0.0f;
    KeyCode key = KeyCode::None;
    std::string text; // UTF-8 typed text; for Tap the scene path of the object tapped
};
