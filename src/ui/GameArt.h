#pragma once
#include "engine/render/Sprite.h"

#include <glm/vec2.hpp>
#include <vector>

// The game's own pictures in the flat look, made on first use and kept for the whole run: the
// tower and its flag (white, tinted with the owner's colour), the currencies, the lock badge and
// the reward chest, in their own colours.
class GameArt {
public:
    static const Sprite& Flag(); // a swallow-tailed pennant, pole on the left
    static const std::vector<glm::vec2>& FlagOutline(); // in the flag's pixels, y down
    static const Sprite& Tower(); // a small keep with battlements, light stone
    static const Sprite& Coin();
    static const Sprite& Crystal();
    static const Sprite& Lock();
    static const Sprite& Chest();
};
