#pragma once
#include "engine/physics/Collider2D.h"

// A rectangle of size centred on offset, in local units (a ground plane behind the map).
class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size{1.0f};

protected:
    bool ContainsLocal(glm::vec2 local) const override;
};
