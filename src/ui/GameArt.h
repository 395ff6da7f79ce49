#pragma once
#include "engine/render/Sprite.h"

// The game's own pictures in the flat look, made on first use and kept for the whole run: the
// tower and its flag (white, tinted with the owner's colour), the currencies, the lock badge and
// the reward chest, in their own colours.
class GameArt {
public:
    static const Sprite& Flag(); // a swallow-tailed pennant, pole on the left
    static const Sprite& Tower(); // a small keep with battlements, light stone
    static const Sprite& Coin();
    static const Sprite& Crystal();
    static const Sprite& Lock();
    static const Sprite& Chest();
};
