#pragma once
#include <glm/vec3.hpp>

#include <utility>
#include <vector>

class Area;

// The areas ordered by distance from a point, nearest first; equally near areas keep their list
// order, so ties go to the first area of the level.
std::vector<Area*> AreasByDistance(const std::vector<Area*>& areas, const glm::vec3& origin);

// The same order from many points in turn: the areas' positions are read once, and the buffers
// are kept from one point to the next.
class AreasByDistanceFrom {
public:
    explicit AreasByDistanceFrom(const std::vector<Area*>& areas);
    // Valid until the next call.
    const std::vector<Area*>& From(const glm::vec3& origin);

private:
    std::vector<std::pair<Area*, glm::vec3>> placed;
    std::vector<std::pair<float, Area*>> measured;
    std::vector<Area*> ordered;
};
