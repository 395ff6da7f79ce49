#pragma once

class Menu;

// Puts the heroes screen (with its colours view and the portal) on the menu's canvas, with the
// figures of the scene's hero look catalogue, and hands the menu its panels and views.
namespace HeroesScreen {

void Build(Menu& menu);
// Once the shop's not-enough-money pop-up is built: the heroes panel opens it when a coin upgrade
// is short, and the pop-up tells the panel when its video has paid.
void ConnectNotEnoughMoney(Menu& menu);

}
