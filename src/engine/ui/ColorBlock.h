#pragma once
#include "engine/render/Color.h"

// The tints a selectable element puts on its graphic in each state.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color(0.96f, 0.96f, 0.96f, 1.0f);
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1.0f);
    Color disabledColor = Color(0.62f, 0.62f, 0.66f, 0.6f);
};
