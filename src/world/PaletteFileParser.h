#pragma once
#include "world/WorldData.h"

#include <istream>
#include <string>

// Reads the palette file:
//
//   default AREA AREA_FULL BUILDING FIGHTER     once: the neutral entry
//   color N AREA AREA_FULL BUILDING FIGHTER     entries numbered from 0
//   style NAME territory C icon C land C sea C  the idle colours of a map style
//
// Colours are #RRGGBB or #RRGGBBAA.
class PaletteFileParser {
public:
    static PaletteData Parse(std::istream& in, const std::string& fileName);
};
