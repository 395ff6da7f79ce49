#pragma once
#include "world/ColorSettings.h"

#include <vector>

class ColorSettingsGlobal;
namespace online {
struct StartedBattle;
}

// The board of a battle with friends in the colours chosen in the lobby. The palette dresses
// group 1 in the saved colour and every other group in the next entries, in order; here every
// side wears its player's choice instead, the same in every game of the room, and the computer's
// sides the first colours nobody chose. Only the look changes: the battle is the same.
class OnlinePalette {
public:
    // For the battle's length: the palette's entries moved so that each group finds its colour.
    void Apply(ColorSettingsGlobal& palette, const online::StartedBattle& start);
    // The palette as it was.
    void Restore();

private:
    ColorSettingsGlobal* palette = nullptr;
    std::vector<ColorSettings> saved;
};
