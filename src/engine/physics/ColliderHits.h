#pragma once
#include "engine/core/RayHits.h"
#include "engine/core/World.h"

// Ray casts of every layer, for the world's input: Collider2D::Awake adds it.
class ColliderHits : public FrameSystem, public RayHits {
public:
    explicit ColliderHits(World&) { }
    GameObject* FirstHit(const Ray& ray) const override;
};
