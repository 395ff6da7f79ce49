#pragma once
#include "engine/render/Sprite.h"

// The procedural sprites of the flat look, made on first use and kept for the whole run: shapes
// and marks any screen uses (the game's own pictures are in ui/GameArt). White shapes are meant
// to be tinted; the icons carry their own colours (tint them white).
class SpriteLibrary {
public:
    static const Sprite& Square(); // 1 x 1 world unit
    static const Sprite& Circle(); // 1 world unit across
    static const Sprite& Ring(); // a circle outline
    static const Sprite& RoundedRect(); // sliced: keep its rounded corners at any size
    static const Sprite& Triangle(); // pointing up
    static const Sprite& Glow(); // soft radial fade
    static const Sprite& Check();
    static const Sprite& Cross();
    static const Sprite& Chevron(); // pointing right
    static const Sprite& Star(); // an icon in its own colours
};
