#pragma once
#include "engine/render/Color.h"

// How a block of text is laid out and drawn. Sizes are device pixels.
struct TextStyle {
    enum class Align { Left, Center, Right };

    int pixelSize = 16;
    bool bold = false;
    bool richText = true;
    Align align = Align::Left; // of each line inside the block
    float lineSpacing = 1.0f;
    int maxWidth = 0; // wrap lines longer than this; 0 never wraps
    bool ellipsis = false; // a word longer than a line ends in "…" where it is cut, not on the next line
    bool hyphenate = false; // a word of letters longer than a line goes on over the next with a "-"
    int tabStop = 0; // a tab moves what follows to the next multiple of this; 0: four times the size
    Color color = Color::White(); // of text without a colour tag

    bool operator==(const TextStyle&) const = default;
};
