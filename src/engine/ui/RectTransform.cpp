/*
 * Works out where a UI rectangle lies by walking up its parents at each call. Nothing is cached,
 * so a changed anchor, pivot or scale shows at the next query. rect() gives the size and the box
 * around the pivot, LocalMatrix() puts that pivot into the parent's space, and CanvasMatrix()
 * chains these up to the object with the Canvas. Corners, bounds, hit tests and point conversions
 * all build on these.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

RectTransform* RectTransform::parentRect() const
{
    GameObject* p = gameObject->parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

bool RectTransform::IsCanvasRoot() const { return gameObject->GetComponent<Canvas>() != nullptr; }

Rect RectTransform::rect() const
{
    if (IsCanvasRoot()) {
        const glm::vec2 size = gameObject->GetComponent<Canvas>()->size();
        return {0, 0, size.x, size.y};
    }
    const RectTransform* parent = parentRect();
    const glm::vec2 parentSize = parent ? parent->size() : glm::vec2(0.0f);
    // Anchors 0.25 to 0.75 in a parent 400 wide give 200; a sizeDelta of -20 makes it 180. With
    // pivot 0.5 the box then runs from -90 to 90. Without a parent rectangle sizeDelta alone
    // counts.
    const glm::vec2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::mat3 RectTransform::LocalMatrix() const
{
    if (IsCanvasRoot())
        return glm::mat3(1.0f);
    const RectTransform* parent = parentRect();
    const Rect parentRectangle = parent ? parent->rect() : Rect{};
    const glm::vec2 anchorBoxMin = parentRectangle.min() + anchorMin * parentRectangle.size();
    const glm::vec2 anchorBoxSize = (anchorMax - anchorMin) * parentRectangle.size();
    // The parent's box is measured from its own pivot, so anchors start at its min corner, not at
    // 0. In a centred parent 400 wide, both anchors at 1 give -200 + 400 = 200, and an
    // anchoredPosition of -30 puts the pivot at 170.
    const glm::vec2 position = anchorBoxMin + anchorBoxSize * pivot + anchoredPosition;
    const float angle = glm::radians(transform().localEulerAngles.z);
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const glm::vec2 scale{transform().localScale.x, transform().localScale.y};
    // Columns: x axis, y axis, origin. Positive angles turn counter-clockwise on a y-down screen.
    return glm::mat3(glm::vec3(c * scale.x, -s * scale.x, 0), glm::vec3(s * scale.y, c * scale.y, 0),
                     glm::vec3(position, 1));
}

glm::mat3 RectTransform::CanvasMatrix() const
{
    const RectTransform* parent = IsCanvasRoot() ? nullptr : parentRect();
    // The local matrix stands on the right so that a point enters the parent's space first and
    // then climbs on.
    return parent ? parent->CanvasMatrix() * LocalMatrix() : LocalMatrix();
}

Painter::Quad RectTransform::CanvasQuad() const
{
    const glm::mat3 m = CanvasMatrix();
    Painter::Quad quad = Painter::RectQuad(rect());
    for (glm::vec2& corner : quad)
        corner = glm::vec2(m * glm::vec3(corner, 1.0f));
    return quad;
}

Rect RectTransform::CanvasBounds() const
{
    const Painter::Quad quad = CanvasQuad();
    glm::vec2 min = quad[0];
    glm::vec2 max = quad[0];
    for (glm::vec2 p : quad) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    return Rect::FromMinMax(min, max);
}

glm::vec2 RectTransform::CanvasToLocal(glm::vec2 canvasPoint) const
{
    return glm::vec2(glm::inverse(CanvasMatrix()) * glm::vec3(canvasPoint, 1.0f));
}

bool RectTransform::ContainsCanvasPoint(glm::vec2 canvasPoint) const
{
    const Rect r = rect();
    // Testing in local space follows the true shape of a turned element, where CanvasBounds()
    // would also take in its empty corners.
    const glm::vec2 local = CanvasToLocal(canvasPoint);
    return local.x >= r.x && local.y >= r.y && local.x <= r.x + r.width && local.y <= r.y + r.height;
}

glm::vec2 RectTransform::canvasPosition() const { return glm::vec2(CanvasMatrix()[2]); }

void RectTransform::SetCanvasPosition(glm::vec2 canvasPoint)
{
    const RectTransform* parent = parentRect();
    const glm::vec2 target =
        parent ? glm::vec2(glm::inverse(parent->CanvasMatrix()) * glm::vec3(canvasPoint, 1.0f)) : canvasPoint;
    // anchoredPosition enters the matrix origin unscaled, in the parent's space, so adding the
    // difference lands exactly on the target.
    anchoredPosition += target - glm::vec2(LocalMatrix()[2]);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max)
{
    anchorMin = min;
    anchorMax = max;
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivotPoint)
{
    anchorMin = anchorMax = anchor;
    pivot = pivotPoint;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::Stretch(float left, float top, float right, float bottom)
{
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(top + bottom)};
    // Shifts the centre towards the smaller margin. Margins of 10 left and 30 right in a parent
    // 400 wide give width 360 and centre 190, so the box spans 10 to 370.
    anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
}

void RectTransform::SetSize(glm::vec2 size)
{
    const glm::vec2 current = this->size();
    // Adding the difference leaves the anchors' share of the size alone: stretched across 400 with
    // sizeDelta -40 the width is 360, and asking for 300 makes sizeDelta -100.
    sizeDelta += size - current;
}
