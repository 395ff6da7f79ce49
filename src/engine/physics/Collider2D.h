#pragma once
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

// A 2D shape in the object's local plane that ray casts and pointer events find. Its collision
// layer is the object's layer ("Area", "Ground").
class Collider2D : public Component {
public:
    glm::vec2 offset{0.0f};

    void Awake() override;
    // Whether the world point (x, y) lies inside the shape, with the transform applied.
    bool OverlapPoint(glm::vec2 worldPoint) const;

protected:
    virtual bool ContainsLocal(glm::vec2 local) const = 0;
};
