/*
 * Compares squared distances, which needs no square root; the rim counts as inside.
 */
#include "engine/physics/CircleCollider2D.h"

bool CircleCollider2D::ContainsLocal(glm::vec2 p) const { return p.x * p.x + p.y * p.y <= radius * radius; }
