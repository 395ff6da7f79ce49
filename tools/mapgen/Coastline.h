#pragma once
#include "MapRecipe.h"

#include <glm/vec2.hpp>

#include <vector>

class Random;

// Draws a continent's coast: a closed counter-clockwise outline whose distance from the centre
// wanders by a few overlaid waves, scaled so that its widest reach just meets the recipe's ellipse.
class Coastline {
public:
    static std::vector<glm::vec2> Generate(const ContinentRecipe& recipe, Random& random);
};
