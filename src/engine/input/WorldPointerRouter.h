#pragma once
#include "engine/input/PointerEvent.h"

class GameObject;
class World;

// Pointer presses that the UI did not take go to the nearest collider under the pointer (through
// the main camera, by the world's ScreenRays and RayHits): press to it, and the release to the
// same object wherever it happens.
class WorldPointerRouter {
public:
    explicit WorldPointerRouter(World& world) : world(world) { }

    // True when a collider was under the pointer.
    bool Press(const PointerEvent& event);
    void Release(const PointerEvent& event);

private:
    GameObject* HitObject(const PointerEvent& event) const;

    World& world;
    GameObject* pressed = nullptr;
};
