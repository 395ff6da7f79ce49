#pragma once
#include "engine/render/Color.h"

// The colours of the flat UI chrome: bright buttons on deep panels, white bold labels.
struct UIPalette {
    static constexpr Color Backdrop = Color(0.04f, 0.06f, 0.16f, 0.72f); // dims the game under a panel
    static constexpr Color Panel = Color::Rgb(38, 52, 104);
    static constexpr Color PanelLight = Color::Rgb(62, 82, 150);
    static constexpr Color Row = Color::Rgb(52, 68, 130);
    static constexpr Color Green = Color::Rgb(76, 204, 84);
    static constexpr Color Orange = Color::Rgb(255, 158, 36);
    static constexpr Color Blue = Color::Rgb(52, 152, 255);
    static constexpr Color Red = Color::Rgb(240, 72, 72);
    static constexpr Color Purple = Color::Rgb(164, 92, 255);
    static constexpr Color Gold = Color::Rgb(255, 204, 40);
    static constexpr Color Field = Color::Rgb(244, 246, 252);
    static constexpr Color TextLight = Color::Rgb(255, 255, 255);
    static constexpr Color TextDark = Color::Rgb(34, 40, 64);
    static constexpr Color TextMuted = Color::Rgb(150, 160, 190);
    static constexpr Color Shadow = Color(0.0f, 0.0f, 0.0f, 0.35f);
};
