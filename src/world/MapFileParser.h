#pragma once
#include "world/WorldData.h"

#include <istream>
#include <string>

// Reads one map file:
//
//   map NAME                      once, first
//   style NAME                    once; a style of the palette
//   camera X,Y SIZE               once before the first level: the whole-map view
//   continent N                   coastlines, numbered from 0, each followed by points lines
//   level N                       levels, numbered from 0
//     camera X,Y SIZE             once per level: the view that frames it
//     tutorial FROM TO            optional: the hint move, as area numbers of this level
//     area N group G at X,Y [wait SECONDS] [first yes|no]
//       points X,Y X,Y ...        outline, continued over as many lines as needed
//
// Numbers must run in order, every outline needs three points or more (and at most 2000), and
// every level a camera and at least one area.
class MapFileParser {
public:
    static MapData Parse(std::istream& in, const std::string& fileName);
};
