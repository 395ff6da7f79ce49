#pragma once
#include <string>

class Camera;
class Map;
class World;
struct MapData;
struct PaletteData;
struct WorldData;

// Turns the authored world into scene objects: maps with their land, levels with their camera
// placements, and areas with their shapes, colliders and designed owners; fills MapsManager and
// the palette.
class BattleWorldBuilder {
public:
    static constexpr const char* AreaLayer = "Area";
    static constexpr const char* GroundLayer = "Ground";
    // Cameras stand in front of the map, which lies at z = 0.
    static constexpr float CameraDepth = -10.0f;

    // view: the camera that shows the maps and clears to the sea of the one in play.
    static void Build(World& world, const WorldData& data, Camera* view);
    static Map* BuildMap(World& world, const MapData& data, const PaletteData& palette, const std::string& objectName,
                         Camera* view);
};
