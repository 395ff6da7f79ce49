#pragma once
#include "engine/input/KeyCode.h"

#include <string>

// Keys and typed text reach the selected element.
class KeyboardHandler {
public:
    virtual ~KeyboardHandler() = default;
    virtual void OnKeyDown(KeyCode key) = 0;
    virtual void OnTextInput(const std::string& utf8) = 0;
};
