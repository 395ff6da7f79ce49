/*
 * Recomputes one even scale from sizes that leave out the rectangle's own scale, so repeated runs
 * do not compound.
 */
#include "engine/ui/ScaleToFit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void ScaleToFit::Fit()
{
    auto* rect = gameObject->GetComponent<RectTransform>();
    const RectTransform* parent = rect ? rect->parentRect() : nullptr;
    if (!parent)
        return;
    const glm::vec2 size = rect->rect().size();
    const glm::vec2 room = parent->rect().size() - Gaps;
    // Starting at 1 prevents growth; 800 wide in 400 of room gives 0.5.
    float scale = 1.0f;
    for (int axis = 0; axis < 2; ++axis)
        if (size[axis] > 0.0f && room[axis] > 0.0f)
            scale = std::min(scale, room[axis] / size[axis]);
    rect->transform().localScale = {scale, scale, 1.0f};
}
