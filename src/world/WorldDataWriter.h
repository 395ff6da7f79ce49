#pragma once
#include "world/WorldData.h"

#include <ostream>
#include <string>

// Writes a map in the form MapFileParser reads, with two decimals and a fixed layout, so that
// regenerated maps diff line by line.
class WorldDataWriter {
public:
    static void WriteMap(std::ostream& out, const MapData& map, const std::string& headerComment);
};
