#include "world/ColorSettingsGlobal.h"

#include "common/GroupIds.h"

int ColorSettingsGlobal::ColorIndex(int groupID, int idColor, int count)
{
    if (groupID <= 0 || count <= 0)
        return -1;
    // A saved choice the palette does not have falls back to the first entry instead of
    // reading past the list.
    if (idColor < 0 || idColor >= count)
        idColor = 0;
    if (groupID == GroupIds::Player)
        return idColor;
    // Walk the entries from 1 upward, leaving out the player's; group 2 takes the first met.
    int wanted = groupID - 1;
    for (int index = 1; index < count; ++index) {
        if (index == idColor)
            continue;
        if (--wanted == 0)
            return index;
    }
    return 0;
}

ColorSettings ColorSettingsGlobal::GetColor(int groupID) const
{
    int index = ColorIndex(groupID, PlayerColorIndex(), static_cast<int>(Colors.size()));
    return index < 0 ? ColorDefault : Colors[static_cast<std::size_t>(index)];
}
