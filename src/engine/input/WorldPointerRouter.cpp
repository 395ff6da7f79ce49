/*
 * Sends a press to an object in the world and keeps that object in pressed until Release, which
 * delivers the release and perhaps a click. HitObject finds what lies under the pointer for both.
 */
#include "engine/input/WorldPointerRouter.h"

#include "engine/core/RayHits.h"
#include "engine/core/ScreenRays.h"
#include "engine/core/World.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/SceneObjects.h"

GameObject* WorldPointerRouter::HitObject(const PointerEvent& event) const
{
    const ScreenRays* rays = world.System<ScreenRays>();
    const RayHits* hits = world.System<RayHits>();
    if (!rays || !hits)
        return nullptr;
    const std::optional<Ray> ray = rays->RayAt(event.position);
    return ray ? hits->FirstHit(*ray) : nullptr;
}

bool WorldPointerRouter::Press(const PointerEvent& event)
{
    GameObject* hit = HitObject(event);
    if (!hit)
        return false;
    // An object that only answers releases or clicks can still own the press; if none is found,
    // pressed is null and Send does nothing.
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
    // The object may have been destroyed since the press, so Contains must come before the pointer
    // is dereferenced.
    if (!target || !SceneObjects::Contains(world, target) || !target->activeInHierarchy())
        return;
    SceneObjects::Send<PointerUpHandler>(target, [&](PointerUpHandler& h) { h.OnPointerUp(event); });
    GameObject* over = HitObject(event);
    if (over && SceneObjects::FindHandler<PointerClickHandler>(over) == target)
        SceneObjects::Send<PointerClickHandler>(target, [&](PointerClickHandler& h) { h.OnPointerClick(event); });
}
