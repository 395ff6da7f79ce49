#pragma once
#include "engine/render/FillPattern.h"
#include "engine/render/Sprite.h"

// The pictures that carry a group's pattern besides its colour: the tower's flag with the pattern
// over it, and a ring for the units' rims with the pattern laid along it. White with the pattern
// in a dark grey, to be tinted with the group's colour; made on first use, one per pattern.
class GroupMarks {
public:
    static const Sprite& Flag(FillPattern pattern); // the size and shape of GameArt::Flag()
    static const Sprite& UnitRim(FillPattern pattern); // a ring 1 world unit across
};
