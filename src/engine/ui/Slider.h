#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

class RectTransform;

// A value between minValue and maxValue set by pressing or dragging along it, left to right.
// fillRect grows from the left edge of its parent to the value; handleRect sits at the value.
class Slider : public Selectable, public DragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    UIEvent<float> onValueChanged;

    float value() const { return current; }
    float normalizedValue() const;
    void SetValue(float value); // tells the listeners when it changes
    void SetValueWithoutNotify(float value);

    void UpdateVisualState() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { }

    void References(ReferenceVisitor& v) override
    {
        Selectable::References(v);
        v.Ref("fillRect", fillRect);
        v.Ref("handleRect", handleRect);
    }

private:
    void SetFromPointer(const PointerEvent& event);
    float Clamped(float value) const;

    float current = 0.0f;
};
