/*
 * Tests each index against its list before using it, so a negative or too large index, or a null
 * map entry, gives null. MapPVP is not searched.
 */
#include "world/MapsManager.h"

#include "world/Map.h"

LevelSettings* MapsManager::Level(int map, int index) const
{
    if (map < 0 || map >= static_cast<int>(Maps.size()) || !Maps[map])
        return nullptr;
    const std::vector<LevelSettings*>& levels = Maps[map]->Levels;
    return index >= 0 && index < static_cast<int>(levels.size()) ? levels[index] : nullptr;
}
