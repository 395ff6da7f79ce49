#pragma once
#include "engine/core/Ray.h"

class GameObject;

// The object a ray meets first among the world's colliders: what the input needs of the physics
// to send the pointer into the world. Registered with the world when its first collider awakes.
class RayHits {
public:
    virtual ~RayHits() = default;
    virtual GameObject* FirstHit(const Ray& ray) const = 0;
};
