#include "ai/AreasByDistance.h"

#include "battle/Area.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <glm/geometric.hpp>

std::vector<Area*> AreasByDistance(const std::vector<Area*>& areas, const glm::vec3& origin)
{
    return AreasByDistanceFrom(areas).From(origin);
}

AreasByDistanceFrom::AreasByDistanceFrom(const std::vector<Area*>& areas)
{
    placed.reserve(areas.size());
    for (Area* area : areas)
        placed.emplace_back(area, area->transform().position());
}

const std::vector<Area*>& AreasByDistanceFrom::From(const glm::vec3& origin)
{
    // Distances are worked out once each, not at every comparison.
    measured.clear();
    for (const auto& [area, position] : placed)
        measured.emplace_back(glm::distance(origin, position), area);
    std::stable_sort(measured.begin(), measured.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ordered.clear();
    for (const auto& [distance, area] : measured)
        ordered.push_back(area);
    return ordered;
}
