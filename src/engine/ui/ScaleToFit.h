#pragma once
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

// Shrinks its rectangle evenly, about its pivot, until it fits its parent's with the designed room
// around it still kept: a panel card laid out for a tall phone fits the shorter frame of a tablet.
// It never grows a rectangle.
class ScaleToFit : public Component {
public:
    // What the design leaves of the parent beside the rectangle, across and down (both sides).
    glm::vec2 Gaps{0.0f};

    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};
