#pragma once
#include "engine/physics/Collider2D.h"

#include <vector>

// A polygon of local points (either winding; even-odd inside test).
class PolygonCollider2D : public Collider2D {
public:
    std::vector<glm::vec2> points;

protected:
    bool ContainsLocal(glm::vec2 local) const override;
};
