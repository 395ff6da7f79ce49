#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/ColliderHits.h"

#include <glm/glm.hpp>

void Collider2D::Awake() { world().SystemOrAdd<ColliderHits>(); } // the input finds it from the first collider on

bool Collider2D::OverlapPoint(glm::vec2 worldPoint) const
{
    // Back into local space through the full transform, so rotation and uneven scale hold.
    const glm::mat4 toLocal = glm::inverse(transform().LocalToWorldMatrix());
    const float z = transform().position().z;
    const glm::vec4 local = toLocal * glm::vec4(worldPoint, z, 1.0f);
    return ContainsLocal(glm::vec2(local) - offset);
}
