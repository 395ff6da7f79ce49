#pragma once
#include "engine/render/Bitmap.h"
#include "world/WorldData.h"

// The program's icon: three territories of the palette's first colours under a light outline,
// the player's tower with its flag in front, on a rounded tile. Painted at any size from the same
// shapes, so every size of the desktop's icon theme is sharp.
class AppIcon {
public:
    static Bitmap Paint(int size, const PaletteData& palette);
};
