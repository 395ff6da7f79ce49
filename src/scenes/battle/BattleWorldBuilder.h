#pragma once
#include "world/WorldData.h"

#include <string>

class Map;
class World;

// Turns the authored world into scene objects: maps with their land, levels with their camera
// placements, and areas with their shapes, colliders and designed owners; fills MapsManager and
// the palette.
class BattleWorldBuilder {
public:
    static constexpr const char* AreaLayer = "Area";
    static constexpr const char* GroundLayer = "Ground";

    static void Build(World& world, const WorldData& data);
    static Map* BuildMap(World& world, const MapData& data, const PaletteData& palette, const std::string& objectName);
};
