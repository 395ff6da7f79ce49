#pragma once
#include "engine/ui/LayoutGroup.h"

// Children one after another, top to bottom (vertical) or left to right, each keeping its own
// length along the flow. Across the flow they fill the element (expandAcross) or keep their
// size, placed by crossAlign (0 start, 0.5 centre, 1 end). A row shorter than the element sits
// by mainAlign.
class LinearLayoutGroup : public LayoutGroup {
public:
    bool expandAcross = true;
    float crossAlign = 0.5f;
    float mainAlign = 0.0f;

    void ApplyLayout() override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical(vertical) { }

private:
    bool vertical;
};
