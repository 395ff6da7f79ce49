/*
 * Combines the element's colour, state tint and group alpha for drawing, and adds a RectTransform
 * on first use if the object has none.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

Color Graphic::DrawColor(float alpha) const
{
    Color c = color * stateTint;
    c.a *= alpha;
    return c;
}

RectTransform& Graphic::rectTransform() const
{
    if (auto* rt = gameObject->GetComponent<RectTransform>())
        return *rt;
    return *gameObject->AddComponent<RectTransform>();
}
