#pragma once

class Menu;
class World;

// The main menu's screen: the currency bar, the two columns of screen buttons with their lock
// badges and ready dots, the upgrade row, the level label and Play. Builds the canvas
// "CanvasMenu", the Menu and the ProgressionManager and fills their references.
namespace MenuLayout {

// The menu comes back inactive: activate it once the rest of its references are set.
Menu* Build(World& world);

}
