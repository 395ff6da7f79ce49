#pragma once
#include "world/WorldData.h"

#include <filesystem>

// Loads the world from its folder. The index file world.txt names the palette, the campaign maps
// in play order and the PvP map:
//
//   palette FILE
//   campaign FILE      (one line per campaign map)
//   pvp FILE
//
// File names are plain names inside the folder. Any fault throws WorldDataError naming the file
// and line; nothing is loaded half.
class World;

class WorldDataLoader {
public:
    // The world's own data, loaded on first use from the WorldDataFolder setting (the committed
    // data in a world without settings) and kept as a service of the world.
    static const WorldData& Of(World& world);
    static WorldData Load(const std::filesystem::path& folder);
    static MapData LoadMap(const std::filesystem::path& file);
    static PaletteData LoadPalette(const std::filesystem::path& file);
};
