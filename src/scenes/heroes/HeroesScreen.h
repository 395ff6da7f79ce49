#pragma once

class Menu;

// Puts the heroes screen (with its colours view and the portal) on the menu's canvas, with the
// figures of the scene's hero look catalogue, and hands the menu its panels and views.
namespace HeroesScreen {

void Build(Menu& menu);

}
