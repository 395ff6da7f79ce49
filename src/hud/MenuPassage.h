#pragma once

// The way between the battle screen and the menu, as the HUD sees it: the menu implements it,
// the scene hands it to the HUD, so the HUD needs nothing of the menu above it.
class MenuPassage {
public:
    virtual ~MenuPassage() = default;
    // Shows (saving the progress first) or hides the menu.
    virtual void ShowMenu(bool show) = 0;
    // Fades the battle screen in or out.
    virtual void ShowHud(bool show) = 0;
};
