/*
 * Answers a screen point with the main camera's ray, or nothing without one.
 */
#include "engine/render/CameraRays.h"

#include "engine/render/Camera.h"

std::optional<Ray> CameraRays::RayAt(glm::vec2 screenPoint) const
{
    const Camera* camera = Camera::main();
    if (!camera)
        return std::nullopt;
    return camera->ScreenPointToRay(screenPoint);
}
