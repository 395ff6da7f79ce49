#pragma once
#include <glm/vec3.hpp>

#include <vector>

class Area;

// The areas ordered by distance from a point, nearest first; equally near areas keep their list
// order, so ties go to the first area of the level.
std::vector<Area*> AreasByDistance(const std::vector<Area*>& areas, const glm::vec3& origin);
