#include "ai/AreasByDistance.h"

#include "battle/Area.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <utility>

std::vector<Area*> AreasByDistance(const std::vector<Area*>& areas, const glm::vec3& origin)
{
    // Distances are worked out once each, not at every comparison.
    std::vector<std::pair<float, Area*>> measured;
    measured.reserve(areas.size());
    for (Area* area : areas)
        measured.emplace_back(glm::distance(origin, area->transform().position()), area);
    std::stable_sort(measured.begin(), measured.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Area*> ordered;
    ordered.reserve(measured.size());
    for (const auto& [distance, area] : measured)
        ordered.push_back(area);
    return ordered;
}
