/*
 * Answers the world's pointer rays with the first collider's object.
 */
#include "engine/physics/ColliderHits.h"

#include "engine/physics/Physics2D.h"

GameObject* ColliderHits::FirstHit(const Ray& ray) const { return Physics2D::GetRayIntersection(ray).gameObject(); }
