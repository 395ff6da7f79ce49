/*
 * Maps between screen pixels and world positions for an orthographic view. Both directions share
 * PixelsPerUnit and the object's z rotation, and WorldToScreenPoint undoes ScreenToWorldPoint step
 * by step, so a change to one needs the mirrored change in the other. The screen size is read on
 * each call, so results follow a resize.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/CameraRays.h"
#include "engine/render/Screen.h"

#include <cmath>

Camera* Camera::main()
{
    if (!World::HasCurrent())
        return nullptr;
    for (Camera* camera : World::Current().FindObjectsOfType<Camera>())
        if (camera->isActiveAndEnabled())
            return camera;
    return nullptr;
}

void Camera::Awake() { world().SystemOrAdd<CameraRays>(); } // the input finds it from the first camera on

float Camera::aspect() const { return float(Screen::width()) / float(Screen::height()); }

glm::vec2 Camera::ViewSize() const { return {orthographicSize * 2.0f * aspect(), orthographicSize * 2.0f}; }

// A screen 900 pixels high at orthographicSize 5 shows 10 units, so 90 pixels each.
float Camera::PixelsPerUnit() const { return float(Screen::height()) / (orthographicSize * 2.0f); }

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const
{
    const float ppu = PixelsPerUnit();
    // Offset from the view centre in world units, y up.
    const glm::vec2 local{(screen.x - Screen::width() * 0.5f) / ppu, (Screen::height() * 0.5f - screen.y) / ppu};
    const float angle = transform().RotationZ() * 3.14159265f / 180.0f;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const glm::vec3 eye = transform().position();
    // Turns the offset by the camera's angle: the local offset (1, 1) at 90 degrees becomes (-1,
    // 1) from the eye.
    return {eye.x + local.x * c - local.y * s, eye.y + local.x * s + local.y * c, eye.z + screen.z};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const { return {ScreenToWorldPoint({screen, 0.0f})}; }

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const
{
    const glm::vec3 eye = transform().position();
    const float angle = transform().RotationZ() * 3.14159265f / 180.0f;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const glm::vec2 d{world.x - eye.x, world.y - eye.y};
    // The opposite rotation, from world axes back to the view's own.
    const glm::vec2 local{d.x * c + d.y * s, -d.x * s + d.y * c};
    const float ppu = PixelsPerUnit();
    return {Screen::width() * 0.5f + local.x * ppu, Screen::height() * 0.5f - local.y * ppu, world.z - eye.z};
}
