/*
 * Computes the overlap of two rectangles; ones that lie apart get a zero side: x 0..10 and 20..30
 * give width 0.
 */
#include "engine/render/Rect.h"

#include <algorithm>

Rect Rect::Intersect(const Rect& other) const
{
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    const float right = std::min(x + width, other.x + other.width);
    const float bottom = std::min(y + height, other.y + other.height);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}
