#pragma once
#include "engine/core/World.h"
#include "scenes/BattleSceneBuilder.h"
#include "world/WorldData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

class Area;
class GameplayManager;
class Unit;

// Where one area of the fixture's level stands and which group owns it at the start.
struct AreaPlacement {
    glm::vec2 position;
    int group;
};

// A battle scene with one small campaign level (map 0, level 0) built from area specs, headless,
// seeded and stepped at a fixed 0.02 s.
class BattleFixture : public ::testing::Test {
public:
    static constexpr float Dt = 0.02f;
    static constexpr float TerritoryHalfSize = 0.8f;

    static LevelData Level(const std::vector<AreaPlacement>& areas);
    static WorldData TestWorld(const std::vector<AreaPlacement>& areas);

protected:
    explicit BattleFixture(std::uint32_t seed = 1) : world(seed) { }

    World world;
    BattleSceneObjects scene;
    GameplayManager* gameplay = nullptr;

    // Builds the scene and lets the pools warm up; the areas in level order.
    std::vector<Area*> BuildLevel(const std::vector<AreaPlacement>& areas);
    // Sets the level up and steps the frame after which the battle runs.
    void StartBattle();
    void Run(float seconds);
    // A pooled unit of the group standing at a point, listed as walking (to the destination, if
    // one is given) but not moving.
    Unit* PlaceUnit(int group, glm::vec3 position, Area* source, Area* destination = nullptr);
    // Hands a unit of the group from the source to the target as if it had just walked there.
    void Arrive(Area* target, int group, Area* source, int count = 1);
    // The walking units bound for the area.
    int SentTo(const Area* target) const;
};
