#pragma once
#include "engine/core/Component.h"

#include <glm/vec2.hpp>
#include <vector>

class RectTransform;

// Places the active children of its element (lists, grids). With fitContent the element's own
// size along the flow follows its children (the content of a scroll view).
// Layout runs before every drawing and pointer event, children before parents.
class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0, top = 0, right = 0, bottom = 0;
    };
    Padding padding;
    float spacing = 0.0f;
    bool fitContent = false;

    virtual void ApplyLayout() = 0;

protected:
    std::vector<RectTransform*> LaidOutChildren() const;
    RectTransform& Own() const;
    // Puts a child's top-left corner at (x, y) of this element's rectangle with the given size.
    static void PlaceChild(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);
};
