#pragma once
#include "engine/input/KeyCode.h"
#include "engine/input/PointerEvent.h"

#include <string>

class GameObject;

// The UI's side of the input: the input system hands it every pointer, key and text event before
// the world's colliders see the pointer. The UI registers one with the world when a canvas
// appears; without one the world alone receives the pointer.
class UiInputRouter {
public:
    virtual ~UiInputRouter() = default;

    // True when the UI took the press (the world then does not get it).
    virtual bool Press(const PointerEvent& event) = 0;
    virtual void Drag(const PointerEvent& event) = 0;
    virtual void Release(const PointerEvent& event) = 0;
    virtual bool Scroll(const PointerEvent& event) = 0;
    virtual void UpdateHover(const PointerEvent& event) = 0;
    // True when the UI used the key up (the game then does not see it go down); repeat: a held
    // key's repeat.
    virtual bool KeyDown(KeyCode key, bool repeat) = 0;
    virtual void TextInput(const std::string& utf8) = 0;
    // A whole tap on the object, as if the pointer were over it (scripted presses). False when
    // nothing on it or above it answers a press.
    virtual bool Tap(GameObject* target, const PointerEvent& event) = 0;
};
