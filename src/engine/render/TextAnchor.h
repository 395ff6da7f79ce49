#pragma once
#include "engine/render/TextStyle.h"

#include <glm/vec2.hpp>

// Where a text block sits against its box or point: the nine compass positions.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// (0, 0) for upper-left to (1, 1) for lower-right, y down.
inline glm::vec2 AnchorFraction(TextAnchor anchor)
{
    const int i = static_cast<int>(anchor);
    return {float(i % 3) * 0.5f, float(i / 3) * 0.5f};
}

inline TextStyle::Align AnchorAlign(TextAnchor anchor)
{
    const int column = static_cast<int>(anchor) % 3;
    return column == 0 ? TextStyle::Align::Left : column == 1 ? TextStyle::Align::Center : TextStyle::Align::Right;
}
