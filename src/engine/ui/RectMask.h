#pragma once
#include "engine/core/Component.h"

// Cuts everything below this element to its rectangle, for drawing and for the pointer
// (the viewport of a scroll view). Turned rectangles clip to their upright bounds.
class RectMask : public Component { };
