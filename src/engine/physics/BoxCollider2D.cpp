/*
 * Tests a point against half the size each way, edges included.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

bool BoxCollider2D::ContainsLocal(glm::vec2 p) const
{
    return std::abs(p.x) <= size.x * 0.5f && std::abs(p.y) <= size.y * 0.5f;
}
