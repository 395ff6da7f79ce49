#pragma once
#include "MapRecipe.h"
#include "world/WorldData.h"

#include <cstdint>

// Makes one map from its recipe and a seed: coasts, territories, levels and the whole-map view.
// The same recipe and seed give the same map on every run.
class MapGenerator {
public:
    // Throws std::runtime_error when the recipe does not fit in any attempt (overlapping
    // continents, a level without room); the message names the map and level.
    static MapData Generate(const MapRecipe& recipe, std::uint32_t seed);

private:
    static constexpr std::uint32_t Attempts = 20;

    static MapData Attempt(const MapRecipe& recipe, std::uint32_t seed);
};
