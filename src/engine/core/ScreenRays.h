#pragma once
#include "engine/core/Ray.h"

#include <glm/vec2.hpp>
#include <optional>

// The rays of the view through points of the screen (pixels of the game view): what the input
// needs of the camera to send the pointer into the world. Registered with the world when its
// first camera awakes; none while no camera is active.
class ScreenRays {
public:
    virtual ~ScreenRays() = default;
    virtual std::optional<Ray> RayAt(glm::vec2 screenPoint) const = 0;
};
