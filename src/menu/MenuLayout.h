#pragma once

class Menu;
class World;

// The main menu's screen: the currency bar, the two columns of screen buttons with their lock
// badges and ready dots, the upgrade row, the level label and Play. Builds the canvas
// "CanvasMenu", the Menu and the ProgressionManager and fills their references.
namespace MenuLayout {

// The menu comes back inactive: activate it once the rest of its references are set.
Menu* Build(World& world);

// The hero tutorial's notice, its three arrows (at the portal button, at the portal's one-hero
// summon, at the heroes button) and the buttons it locks at each step. Needs the heroes screen.
void BuildTutorialUnits(Menu& menu);

}
