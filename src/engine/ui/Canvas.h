#pragma once
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

// The root of a UI tree, drawn over the world. Its size is the screen in reference units:
// 1080 x 1920 on a 9:16 screen; on another shape width and height are matched half-way (or as
// matchWidthOrHeight says: 0 keeps the width at 1080, 1 the height at 1920).
// Canvases are drawn by sortingOrder, lowest first; the children of each in scene order.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    float matchWidthOrHeight = 0.5f;

    void Awake() override; // gives the object its RectTransform

    float scaleFactor() const; // screen pixels per reference unit
    glm::vec2 size() const;
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvas) const;

    // Runs the layout groups of every canvas now (they also run before each drawing and each
    // pointer event), so sizes and positions read right after a change are final.
    static void ForceUpdateCanvases();
};
