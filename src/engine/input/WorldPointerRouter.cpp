/*
 * Picks the object that answers a press on a collider and remembers it in pressed until the
 * release, which sends it the up and, if the pointer is still over it, the click.
 */
#include "engine/input/WorldPointerRouter.h"

#include "engine/input/PointerHandlers.h"
#include "engine/input/SceneObjects.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

GameObject* WorldPointerRouter::HitObject(const PointerEvent& event) const
{
    Camera* camera = Camera::main();
    if (!camera)
        return nullptr;
    return Physics2D::GetRayIntersection(*camera, event.position).gameObject();
}

bool WorldPointerRouter::Press(const PointerEvent& event)
{
    GameObject* hit = HitObject(event);
    if (!hit)
        return false;
    // A down handler on any ancestor wins over a nearer object that answers only up or click. With
    // no handler at all pressed is null, yet Press still returns true.
    pressed = SceneObjects::FindHandler<PointerDownHandler>(hit);
    if (!pressed)
        pressed = SceneObjects::FindHandler<PointerUpHandler>(hit);
    if (!pressed)
        pressed = SceneObjects::FindHandler<PointerClickHandler>(hit);
    SceneObjects::Send<PointerDownHandler>(pressed, [&](PointerDownHandler& h) { h.OnPointerDown(event); });
    return true;
}

void WorldPointerRouter::Release(const PointerEvent& event)
{
    GameObject* target = pressed;
    pressed = nullptr;
    // Contains must run before activeInHierarchy, because target may have been destroyed since the
    // press.
    if (!target || !SceneObjects::Contains(world, target) || !target->activeInHierarchy())
        return;
    SceneObjects::Send<PointerUpHandler>(target, [&](PointerUpHandler& h) { h.OnPointerUp(event); });
    GameObject* over = HitObject(event);
    if (over && SceneObjects::FindHandler<PointerClickHandler>(over) == target)
        SceneObjects::Send<PointerClickHandler>(target, [&](PointerClickHandler& h) { h.OnPointerClick(event); });
}
