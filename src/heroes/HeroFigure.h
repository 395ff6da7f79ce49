#pragma once
#include "heroes/Quality.h"

#include <string>

class Sprite;

// A hero's figure as the heroes screen and the portal's cards show it, named as the portal
// looks it up: quality name, "_", hero id.
struct HeroFigure {
    ::Quality Quality = ::Quality::Common;
    std::string ID;
    const Sprite* Figure = nullptr;

    std::string Name() const { return std::string(NameOf(Quality)) + "_" + ID; }
};
