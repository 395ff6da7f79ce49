#pragma once
#include "engine/core/Singletone.h"
#include "world/ColorSettings.h"

#include <functional>
#include <vector>

// The palette of group colours. The player wears the entry they chose; the enemy groups take the
// other entries in order, so no enemy ever looks like the player.
class ColorSettingsGlobal : public Singletone<ColorSettingsGlobal> {
public:
    ColorSettings ColorDefault; // neutral areas
    std::vector<ColorSettings> Colors; // one per colour the shop offers

    // The player's chosen entry (the saved IdColor); the scene wires it to the progress record.
    std::function<int()> PlayerColorIndex = [] { return 0; };

    ColorSettings GetColor(int groupID) const;

    // Which entry of a palette of `count` colours a group wears when the player chose entry
    // `idColor`; -1 means the neutral ColorDefault.
    static int ColorIndex(int groupID, int idColor, int count);
};
