#pragma once
#include "engine/physics/Collider2D.h"

// A disc of radius around offset, in local units.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    bool ContainsLocal(glm::vec2 local) const override;
};
