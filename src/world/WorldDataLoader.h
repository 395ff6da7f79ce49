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
class WorldDataLoader {
public:
    static WorldData Load(const std::filesystem::path& folder);
    static MapData LoadMap(const std::filesystem::path& file);
    static PaletteData LoadPalette(const std::filesystem::path& file);
};
