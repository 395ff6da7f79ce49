#pragma once
#include <glm/vec2.hpp>

#include <string>
#include <vector>

// A landmass: a rough blob inside the ellipse of the given half-widths.
struct ContinentRecipe {
    glm::vec2 Center{0.0f};
    glm::vec2 Radii{1.0f};
    float Roughness = 0.2f; // how far the coast wanders inside the ellipse, 0 to about 0.4
};

// One level's design: where it lies and how it plays.
struct LevelRecipe {
    glm::vec2 Center{0.0f}; // the level grows around this point
    int AreaCount = 3;
    std::vector<int> EnemyAreas; // areas per enemy group, groups 2, 3, 4 in order
    float WaitTime = 5.0f; // group 2's; each further group waits half a second longer
    bool CanAttackFirst = false;
    bool HasTutorial = false;
};

// Everything one map is made from, apart from the seed.
struct MapRecipe {
    std::string Name;
    std::string Style;
    std::string FileName;
    glm::vec2 FrameSize{36.0f, 64.0f}; // the whole-map view, 9:16
    std::vector<ContinentRecipe> Continents;
    std::vector<LevelRecipe> Levels;

    static MapRecipe Earth();
    static MapRecipe Mars();
    static MapRecipe PVP();
};
