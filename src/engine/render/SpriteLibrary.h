#pragma once
#include "engine/render/Sprite.h"

#include <string_view>

// The procedural sprites of the flat look, made on first use and kept for the whole run.
// White shapes are meant to be tinted; the icons carry their own colours (tint them white).
class SpriteLibrary {
public:
    static const Sprite& Square(); // 1 x 1 world unit
    static const Sprite& Circle(); // 1 world unit across
    static const Sprite& Ring(); // a circle outline
    static const Sprite& RoundedRect(); // sliced: keep its rounded corners at any size
    static const Sprite& Triangle(); // pointing up
    static const Sprite& Flag(); // a swallow-tailed pennant, pole on the left
    static const Sprite& Tower(); // a small keep with battlements, light stone
    static const Sprite& Glow(); // soft radial fade
    static const Sprite& Check();
    static const Sprite& Cross();
    static const Sprite& Chevron(); // pointing right
    // Icons.
    static const Sprite& Star();
    static const Sprite& Coin();
    static const Sprite& Crystal();
    static const Sprite& Lock();
    static const Sprite& Chest();

    // By the names above ("Coin", "RoundedRect"); nullptr for an unknown name.
    static const Sprite* Find(std::string_view name);
};
