#include "ai/AreasByDistance.h"

#include "battle/Area.h"
#include "engine/core/GameObject.h"

#include <glm/geometric.hpp>
#include <iterator>

std::vector<Area*> AreasByDistance(const std::vector<Area*>& areas, const glm::vec3& origin)
{
    return AreasByDistanceFrom(areas).From(origin);
}

AreasByDistanceFrom::AreasByDistanceFrom(const std::vector<Area*>& areas)
{
    placed.reserve(areas.size());
    measured.reserve(areas.size());
    ordered.reserve(areas.size());
    for (Area* area : areas)
        placed.emplace_back(area, area->transform().position());
}

const std::vector<Area*>& AreasByDistanceFrom::From(const glm::vec3& origin)
{
    // Distances are worked out once each, not at every comparison. A level has a dozen areas: an
    // insertion sort keeps equal distances in list order without the buffer a stable sort takes.
    measured.clear();
    for (const auto& [area, position] : placed) {
        const std::pair<float, Area*> next{glm::distance(origin, position), area};
        auto place = measured.end();
        while (place != measured.begin() && next.first < std::prev(place)->first)
            --place;
        measured.insert(place, next);
    }
    ordered.clear();
    for (const auto& [distance, area] : measured)
        ordered.push_back(area);
    return ordered;
}
