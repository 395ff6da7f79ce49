#pragma once
#include "engine/core/Singletone.h"
#include "engine/render/FillPattern.h"
#include "world/ColorSettings.h"

#include <functional>
#include <vector>

// The palette of group colours. The player wears the entry they chose; the enemy groups take the
// other entries in order, so no enemy ever looks like the player. With colour-blind groups each
// group wears a fixed entry of a palette that stays apart for every common colour blindness, and a
// pattern besides, whatever the player chose in the shop.
class ColorSettingsGlobal : public Singletone<ColorSettingsGlobal> {
public:
    ColorSettings ColorDefault; // neutral areas
    std::vector<ColorSettings> Colors; // one per colour the shop offers

    // The player's chosen entry (the saved IdColor); the scene wires it to the progress record.
    std::function<int()> PlayerColorIndex = [] { return 0; };

    ColorSettings ColorBlindDefault; // neutral areas with colour-blind groups
    std::vector<ColorSettings> ColorBlindGroups; // groups 1, 2, ... with colour-blind groups
    // The saved "Colour-blind groups" switch; the scene wires it to the progress record.
    std::function<bool()> ColorBlind = [] { return false; };

    ColorSettings GetColor(int groupID) const;
    // The pattern a group's areas, flag and units wear: none for neutral or with the switch off.
    FillPattern GetPattern(int groupID) const;

    // Which entry of a palette of `count` colours a group wears when the player chose entry
    // `idColor`; -1 means the neutral ColorDefault.
    static int ColorIndex(int groupID, int idColor, int count);
    // The pattern of a group with colour-blind groups on: one of its own for each of groups 1 to 5.
    static FillPattern PatternOf(int groupID);
    // The colour a pattern is drawn in over a fill: a darker or a lighter shade of it, whichever
    // differs more in lightness, so that it shows as well in grey.
    static glm::vec4 PatternShade(const glm::vec4& fill);
};
