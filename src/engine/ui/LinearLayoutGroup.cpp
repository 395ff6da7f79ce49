/*
 * Lines children up along one axis, with main and cross as vector indices so that rows and columns
 * share the code. It measures the children, optionally resizes the element to fit, then places
 * them from a running position.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

void LinearLayoutGroup::ApplyLayout()
{
    RectTransform& own = Own();
    const std::vector<RectTransform*> children = LaidOutChildren();
    const int main = vertical ? 1 : 0;
    const int cross = 1 - main;
    const glm::vec2 before{padding.left, padding.top};
    const glm::vec2 after{padding.right, padding.bottom};

    float length = 0.0f;
    for (const RectTransform* child : children)
        length += child->sizeDelta[main];
    // The max keeps the unsigned count from wrapping without children; three children have two
    // gaps.
    length += spacing * float(std::max<std::size_t>(children.size(), 1) - 1);
    if (fitContent) {
        glm::vec2 size = own.size();
        size[main] = before[main] + length + after[main];
        own.SetSize(size);
    }
    // Read again because fitContent may just have changed it.
    const glm::vec2 size = own.size();
    const float inner = size[cross] - before[cross] - after[cross];
    // Children longer than the element start at the leading padding, whatever mainAlign says.
    float at = before[main] + std::max(0.0f, size[main] - before[main] - after[main] - length) * mainAlign;
    for (RectTransform* child : children) {
        glm::vec2 childSize = child->sizeDelta;
        if (expandAcross)
            childSize[cross] = inner;
        glm::vec2 topLeft;
        topLeft[main] = at;
        topLeft[cross] = before[cross] + (inner - childSize[cross]) * crossAlign;
        PlaceChild(*child, topLeft, childSize);
        at += childSize[main] + spacing;
    }
}
