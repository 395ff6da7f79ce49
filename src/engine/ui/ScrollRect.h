#pragma once
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/UIEvent.h"

class RectTransform;

// A vertical scroll view: content (taller than the viewport, top-anchored) moves under the
// viewport by dragging and by the wheel, and glides on after a flick. The position is
// normalised: 1 shows the top of the content, 0 its bottom.
class ScrollRect : public Component, public DragHandler, public ScrollHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr; // the own rectangle when left empty
    bool inertia = true;
    float decelerationRate = 0.135f; // share of the speed left after one second
    float scrollSensitivity = 90.0f; // reference units per wheel step
    UIEvent<float> onValueChanged; // the new normalised position

    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // How far the content can move (content height minus viewport height, at least 0).
    float ScrollableHeight() const;
    void StopMovement() { velocity = 0.0f; }
    // Moves the content the least that shows the whole of one of its rows (the keys' focus).
    void ScrollIntoView(const RectTransform& row);
    RectTransform& View() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void LateUpdate() override;

    void References(ReferenceVisitor& v) override
    {
        v.Ref("content", content);
        v.Optional("viewport", viewport);
    }

private:
    float Offset() const; // how far the content's top is above the viewport's top
    void SetOffset(float offset);
    float CanvasScale() const;

    bool dragging = false;
    float velocity = 0.0f; // reference units per second, positive moving the content up
    float dragMoved = 0.0f;
    float lastNotified = -1.0f;
};
