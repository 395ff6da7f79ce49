#pragma once
#include "engine/core/ScreenRays.h"
#include "engine/core/World.h"

// The main camera's rays, for the world's input: Camera::Awake adds it.
class CameraRays : public FrameSystem, public ScreenRays {
public:
    explicit CameraRays(World&) { }
    std::optional<Ray> RayAt(glm::vec2 screenPoint) const override;
};
