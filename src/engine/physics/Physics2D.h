#pragma once
#include "engine/core/Ray.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

#include <glm/vec2.hpp>
#include <vector>

// Ray casts of the 2D world along the view axis: a ray through a world point (or from an origin,
// hitting what lies in front of it) hits every active collider containing that point; the
// nearest (smallest z) comes first, and of equal depth the one later in the scene (drawn on top).
// distance is z, or z minus the origin's z for rays from an origin.
class Physics2D {
public:
    static RaycastHit2D Raycast(glm::vec2 worldPoint, const LayerMask& layers = LayerMask::Everything());
    static std::vector<RaycastHit2D> RaycastAll(glm::vec2 worldPoint,
                                                const LayerMask& layers = LayerMask::Everything());
    // From the ray's origin on (Camera::ScreenPointToRay makes one through a screen point).
    static RaycastHit2D GetRayIntersection(const Ray& ray, const LayerMask& layers = LayerMask::Everything());
    static Collider2D* OverlapPoint(glm::vec2 worldPoint, const LayerMask& layers = LayerMask::Everything());

private:
    static std::vector<RaycastHit2D> Cast(glm::vec2 worldPoint, float fromZ, const LayerMask& layers);
};
