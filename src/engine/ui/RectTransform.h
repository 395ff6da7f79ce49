#pragma once
#include "engine/core/Component.h"
#include "engine/render/Painter.h"
#include "engine/render/Rect.h"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

// Where a UI element sits inside its parent, in reference units of the canvas (1080 x 1920
// for the portrait view), y down: anchor (0, 0) is the parent's top-left corner, (1, 1) its
// bottom-right. As in the usual rect layout:
//   the anchors mark a point or a box in the parent; sizeDelta is the size beyond that box;
//   anchoredPosition moves the pivot from its anchored place; the pivot is the point of this
//   rectangle that stays put when it is scaled or turned (transform().localScale, and
//   localEulerAngles.z, counter-clockwise on screen as in the world).
// The object of a Canvas covers the whole canvas whatever these fields say.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // This rectangle in its own space, relative to the pivot.
    Rect rect() const;
    glm::vec2 size() const { return rect().size(); }
    // From this rectangle's space to canvas space, and the corners there.
    glm::mat3 CanvasMatrix() const;
    Painter::Quad CanvasQuad() const;
    Rect CanvasBounds() const; // axis-aligned box around the corners
    bool ContainsCanvasPoint(glm::vec2 canvasPoint) const;
    glm::vec2 CanvasToLocal(glm::vec2 canvasPoint) const;

    // The pivot in canvas space; setting it moves anchoredPosition.
    glm::vec2 canvasPosition() const;
    void SetCanvasPosition(glm::vec2 canvasPoint);

    // Layout shortcuts.
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetAnchor(glm::vec2 point) { SetAnchors(point, point); }
    // Anchor, pivot and position at once: a box of size whose pivot sits at position from anchor.
    void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivotPoint = {0.5f, 0.5f});
    // Fill the parent, inset by the margins (left, top, right, bottom).
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    void SetSize(glm::vec2 size); // keeps the pivot where it is

    RectTransform* parentRect() const;

private:
    glm::mat3 LocalMatrix() const;
    bool IsCanvasRoot() const;
};
