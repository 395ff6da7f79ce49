/*
 * Answers point and ray queries by testing the current world's colliders one by one. The public
 * queries all end in Cast, which filters and sorts; the single-result ones take its first hit, or
 * an empty one.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::vector<RaycastHit2D> Physics2D::Cast(glm::vec2 worldPoint, float fromZ, const LayerMask& layers)
{
    std::vector<RaycastHit2D> hits;
    if (!World::HasCurrent())
        return hits;
    for (Collider2D* collider : World::Current().FindObjectsOfType<Collider2D>()) {
        if (!collider->isActiveAndEnabled() || !layers.Contains(collider->gameObject->layer))
            continue;
        const float z = collider->transform().position().z;
        // A collider exactly at fromZ still counts; the cheap depth test spares the matrix inverse
        // in OverlapPoint.
        if (z < fromZ || !collider->OverlapPoint(worldPoint))
            continue;
        // With a ray from z -10, a collider at z 2 is at distance 12. Without an origin fromZ is
        // minus infinity and subtracting it would make every distance infinite, so z itself is
        // used.
        hits.push_back({collider, worldPoint, std::isfinite(fromZ) ? z - fromZ : z});
    }
    // Scene order is back to front among equals: reverse it before a stable sort by depth.
    std::reverse(hits.begin(), hits.end());
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(glm::vec2 worldPoint, const LayerMask& layers)
{
    return Cast(worldPoint, -std::numeric_limits<float>::infinity(), layers);
}

RaycastHit2D Physics2D::Raycast(glm::vec2 worldPoint, const LayerMask& layers)
{
    std::vector<RaycastHit2D> hits = RaycastAll(worldPoint, layers);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, const LayerMask& layers)
{
    // Only the ray's origin is used; its direction is not read.
    std::vector<RaycastHit2D> hits = Cast({ray.origin.x, ray.origin.y}, ray.origin.z, layers);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

Collider2D* Physics2D::OverlapPoint(glm::vec2 worldPoint, const LayerMask& layers)
{
    return Raycast(worldPoint, layers).collider;
}
