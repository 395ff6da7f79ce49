/*
 * Gives the hit collider's object, or null for an empty hit.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/physics/Collider2D.h"

GameObject* RaycastHit2D::gameObject() const { return collider ? collider->gameObject : nullptr; }
