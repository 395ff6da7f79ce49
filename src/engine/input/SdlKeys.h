#pragma once
#include "engine/input/KeyCode.h"

#include <cstdint>

// SDL's key symbols to ours (None for keys the game does not read).
class SdlKeys {
public:
    static KeyCode FromSdl(std::int32_t sdlKeycode);
};
