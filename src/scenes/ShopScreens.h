#pragma once

class Menu;

// Builds the shop and the not-enough-money pop-up on the menu's canvas and hands the shop to the
// menu and to the pop-up's shop button.
namespace ShopScreens {

void Build(Menu& menu);

}
