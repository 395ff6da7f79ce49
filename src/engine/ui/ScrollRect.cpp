/*
 * Scrolls by shifting the content's anchoredPosition.y and reads the offset back from the canvas
 * bounds, so no second copy can drift from the layout. Drag, wheel, glide and ScrollIntoView() all
 * move through SetOffset(), which keeps the range. LateUpdate() turns drag travel into speed, runs
 * the glide and reports the resulting position once per frame.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

RectTransform& ScrollRect::View() const
{
    if (viewport)
        return *viewport;
    if (auto* own = gameObject->GetComponent<RectTransform>())
        return *own;
    return *gameObject->AddComponent<RectTransform>();
}

float ScrollRect::CanvasScale() const
{
    const Canvas* canvas = gameObject->GetComponentInParent<Canvas>();
    return canvas ? canvas->scaleFactor() : 1.0f;
}

float ScrollRect::ScrollableHeight() const
{
    if (!content)
        return 0.0f;
    return std::max(0.0f, content->CanvasBounds().height - View().CanvasBounds().height);
}

float ScrollRect::Offset() const
{
    if (!content)
        return 0.0f;
    return View().CanvasBounds().y - content->CanvasBounds().y;
}

void ScrollRect::SetOffset(float offset)
{
    if (!content)
        return;
    offset = std::clamp(offset, 0.0f, ScrollableHeight());
    // With y down, a larger offset means a smaller y: going from offset 100 to 150 lowers
    // anchoredPosition.y by 50.
    content->anchoredPosition.y -= offset - Offset();
}

float ScrollRect::verticalNormalizedPosition() const
{
    const float hidden = ScrollableHeight();
    // Content that fits entirely reads as at the top, which also avoids dividing by zero. With 400
    // hidden, an offset of 100 gives 0.75.
    return hidden <= 0.0f ? 1.0f : std::clamp(1.0f - Offset() / hidden, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float position)
{
    SetOffset((1.0f - std::clamp(position, 0.0f, 1.0f)) * ScrollableHeight());
    StopMovement();
}

void ScrollRect::ScrollIntoView(const RectTransform& row)
{
    const Rect view = View().CanvasBounds();
    const Rect item = row.CanvasBounds();
    float offset = Offset();
    // The top edge is tested first. For a view from 0 to 500, a row from 480 to 560 adds 60 to the
    // offset.
    if (item.y < view.y)
        offset -= view.y - item.y;
    else if (item.y + item.height > view.y + view.height)
        offset += item.y + item.height - (view.y + view.height);
    SetOffset(offset);
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEvent&)
{
    dragging = true;
    velocity = 0.0f;
    dragMoved = 0.0f;
}

void ScrollRect::OnDrag(const PointerEvent& event)
{
    // Dragging up (negative screen delta) brings later content into view.
    const float moved = -event.delta.y / CanvasScale();
    SetOffset(Offset() + moved);
    // Adds up over several drag events until LateUpdate() takes the sum.
    dragMoved += moved;
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging = false; }

void ScrollRect::OnScroll(const PointerEvent& event)
{
    SetOffset(Offset() - event.scrollDelta * scrollSensitivity);
    StopMovement();
}

void ScrollRect::LateUpdate()
{
    const float dt = Time::unscaledDeltaTime();
    if (dragging && dt > 0.0f) {
        // The flick speed is the drag of the last frames, smoothed.
        velocity = velocity * 0.5f + (dragMoved / dt) * 0.5f;
        // Frames without a drag event then halve the speed (800, 400, 200), so holding still
        // before letting go ends the flick.
        dragMoved = 0.0f;
    } else if (inertia && std::abs(velocity) > 1.0f && dt > 0.0f) {
        const float before = Offset();
        SetOffset(before + velocity * dt);
        // Raising to dt makes the slowdown independent of the frame rate.
        velocity *= std::pow(decelerationRate, dt);
        if (Offset() == before)
            velocity = 0.0f; // against an end
    } else {
        velocity = 0.0f;
    }
    SetOffset(Offset()); // content that shrank stays in range
    const float position = verticalNormalizedPosition();
    // lastNotified starts at -1, outside the range of positions, so the first pass notifies.
    if (position != lastNotified) {
        lastNotified = position;
        onValueChanged.Invoke(position);
    }
}
