#pragma once
#include "engine/ui/LayoutGroup.h"

// Children in cells of one size, row by row from the top-left; columns as many as fit, or
// exactly `columns` when above 0. The block of cells is centred across the element.
class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 cellSize{200.0f, 200.0f};
    glm::vec2 cellSpacing{20.0f, 20.0f};
    int columns = 0;

    void ApplyLayout() override;
};
