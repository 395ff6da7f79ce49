#pragma once
#include <glm/vec2.hpp>

#include <vector>

class Random;

// One piece of land that can become an area.
struct Territory {
    glm::vec2 Position{0.0f}; // the point deepest inside the shape, where tower and label go
    std::vector<glm::vec2> Shape; // counter-clockwise, coordinates on the 0.01 grid the files use
    std::vector<int> Neighbours; // territories across a border
};

// Cuts the continents into territories: Voronoi cells of Poisson-disc points on the land, pulled
// back from each border by a thin gap and clipped to the coast. Points keep Spacing apart and
// CoastMargin off the coast, so every cell holds a disc of about half the spacing around its point:
// room for a tower, its label and a thumb.
class Territories {
public:
    static constexpr float Spacing = 1.8f; // least distance between two territories' points
    static constexpr float CoastMargin = 0.9f; // least distance from a point to the coast
    static constexpr float Gap = 0.12f; // between neighbouring territories
    static constexpr float MinClearance = 0.9f; // from Position to the shape's edge

    static std::vector<Territory> Build(const std::vector<std::vector<glm::vec2>>& coasts, Random& random);
};
