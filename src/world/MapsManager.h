#pragma once
#include "engine/core/Singletone.h"

#include <vector>

class LevelSettings;
class Map;

// The world's maps: the campaign maps in order and the map that holds the PvP levels.
class MapsManager : public Singletone<MapsManager> {
public:
    std::vector<Map*> Maps;
    Map* MapPVP = nullptr;

    // A campaign level by map and index, or nothing when the world has no such level.
    LevelSettings* Level(int map, int index) const;

    void References(ReferenceVisitor& v) override
    {
        v.Refs("Maps", Maps);
        v.Ref("MapPVP", MapPVP);
    }
};
