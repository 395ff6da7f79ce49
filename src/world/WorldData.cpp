#include "world/WorldData.h"

// Matches the exact name. The pointer refers into Styles, so changing that vector can invalidate
// it.
const MapStyleData* PaletteData::FindStyle(std::string_view name) const
{
    for (const MapStyleData& style : Styles)
        if (style.Name == name)
            return &style;
    return nullptr;
}
