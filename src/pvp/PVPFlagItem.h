#pragma once
#include "progress/Country.h"

class Sprite;

// The flag image shown for a country.
struct PVPFlagItem {
    ::Country Country = ::Country::Britain;
    const Sprite* Flag = nullptr;
};
