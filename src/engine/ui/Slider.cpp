/*
 * Turns a pointer position into a value and the value into anchors. Press and drag both go through
 * SetFromPointer(), which takes the point from screen to canvas to the area's own space.
 * SetValue() then limits and stores it, moves the fill and handle, and only after that tells the
 * listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

float Slider::Clamped(float value) const
{
    // std::clamp needs its bounds in order, so they are sorted here and minValue may be the larger
    // one.
    value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(value) : value;
}

float Slider::normalizedValue() const
{
    // Also works reversed: from 10 to 0, a value of 8 gives -2 / -10 = 0.2.
    return maxValue == minValue ? 0.0f : std::clamp((current - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValueWithoutNotify(float value)
{
    current = Clamped(value);
    UpdateVisualState();
}

void Slider::SetValue(float value)
{
    const float before = current;
    SetValueWithoutNotify(value);
    // Compares stored values, so dragging on past an end notifies no further.
    if (current != before)
        onValueChanged.Invoke(current);
}

void Slider::UpdateVisualState()
{
    Selectable::UpdateVisualState();
    const float n = normalizedValue();
    if (fillRect) {
        fillRect->anchorMin = {0.0f, fillRect->anchorMin.y};
        fillRect->anchorMax = {n, fillRect->anchorMax.y};
    }
    if (handleRect) {
        handleRect->anchorMin.x = n;
        handleRect->anchorMax.x = n;
    }
}

void Slider::SetFromPointer(const PointerEvent& event)
{
    if (!IsInteractable())
        return;
    const Canvas* canvas = gameObject->GetComponentInParent<Canvas>();
    if (!canvas)
        return;
    // Along the area the fill moves in, else along the slider itself.
    const RectTransform* area =
        fillRect && fillRect->parentRect() ? fillRect->parentRect() : gameObject->GetComponent<RectTransform>();
    if (!area)
        return;
    const Rect r = area->rect();
    if (r.width <= 0.0f)
        return;
    const glm::vec2 local = area->CanvasToLocal(canvas->ScreenToCanvas(event.position));
    // r.x is negative for a pivot inside the area: with x -150 and width 300, a local x of -75
    // gives 0.25, or 2 on a range of 0 to 8.
    const float n = std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * n);
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    // Sets the pressed flag, without which the pressed colour would not show.
    Selectable::OnPointerDown(event);
    SetFromPointer(event);
}

void Slider::OnBeginDrag(const PointerEvent& event) { SetFromPointer(event); }

void Slider::OnDrag(const PointerEvent& event) { SetFromPointer(event); }
