#pragma once
#include "MapRecipe.h"
#include "Territories.h"
#include "world/WorldData.h"

#include <vector>

// Turns territories into levels. Each level grows outward from a territory near its recipe's
// centre, taking the nearest free neighbour each time and weighing sideways steps a little more,
// so levels come out tall like the portrait view that frames them. Then the player gets the lowest area (nearest the
// thumb), the enemy groups the areas farthest from the player and from each other.
class LevelBuilder {
public:
    static constexpr float MaxCameraSize = 12.0f; // keeps the smallest area above 60 px on a 960 px tall view

    explicit LevelBuilder(const std::vector<Territory>& territories);

    // Throws std::runtime_error when the recipe does not fit the land.
    LevelData Build(const LevelRecipe& recipe, int levelIndex);

private:
    static constexpr int SeedAttempts = 6;

    std::vector<int> Grow(const LevelRecipe& recipe, int levelIndex);
    // The level grown from one territory, or nothing when the free land around it is too small.
    std::vector<int> GrowFrom(int seed, glm::vec2 center, int count) const;

    const std::vector<Territory>& territories;
    std::vector<bool> taken;
};
