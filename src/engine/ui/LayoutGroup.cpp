/*
 * Shared helpers for layouts: they collect the children that take part and write a computed box
 * into each child's anchors, size and position.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

RectTransform& LayoutGroup::Own() const
{
    if (auto* rt = gameObject->GetComponent<RectTransform>())
        return *rt;
    return *gameObject->AddComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const
{
    std::vector<RectTransform*> children;
    for (std::size_t i = 0; i < gameObject->ChildCount(); ++i) {
        GameObject* child = gameObject->Child(i);
        // Only the child's own flag counts, so a list under a hidden parent is still laid out.
        if (child->activeSelf())
            if (auto* rt = child->GetComponent<RectTransform>())
                children.push_back(rt);
    }
    return children;
}

void LayoutGroup::PlaceChild(RectTransform& child, glm::vec2 topLeft, glm::vec2 size)
{
    // Anchored to the parent's top-left corner, whatever the child's own pivot.
    child.anchorMin = child.anchorMax = {0.0f, 0.0f};
    child.sizeDelta = size;
    // anchoredPosition places the pivot: left edge 20, width 100 and pivot 0.5 give 70.
    child.anchoredPosition = topLeft + child.pivot * size;
}
