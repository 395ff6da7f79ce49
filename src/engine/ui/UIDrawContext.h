#pragma once
#include "engine/render/Painter.h"

#include <glm/mat3x3.hpp>

class RectTransform;

// What a UI element needs to draw itself: the painter, the canvas scale and the alpha of the
// canvas groups above it.
struct UIDrawContext {
    Painter& painter;
    float scale; // screen pixels per reference unit
    float alpha;

    // A rectangle in the element's own space to its corners on screen.
    Painter::Quad ToScreen(const glm::mat3& canvasMatrix, const Rect& local) const;
};
