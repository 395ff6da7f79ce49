#pragma once
#include "engine/platform/TempFolder.h"
#include "support/BattleFixture.h"

class HUD;
class KeyValueStore;
class Menu;

// A battle scene with the game loop over it: the HUD with its panels, the menu, music and
// haptics, as the main scene has them, and the save in a scratch folder.
class GameLoopFixture : public BattleFixture {
protected:
    explicit GameLoopFixture(std::uint32_t seed = 1);

    TempFolder folder{"territories-loop"};
    KeyValueStore* store = nullptr;
    HUD* hud = nullptr;
    Menu* menu = nullptr;

    // The level of the specs with everything over it, the menu shown.
    std::vector<Area*> BuildGame(const std::vector<AreaPlacement>& areas);
    // Presses a button at a scene path as a player would.
    void Press(const char* path);
};
