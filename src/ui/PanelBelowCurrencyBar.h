#pragma once
#include "engine/ui/PanelFrame.h"

#include <string>

class GameObject;

// The frame of a panel that pays into or reads the currency bar: its backdrop lies below the bar,
// whose balances stay in sight and catch the flying coins, and its card between the bar and the
// advert banner at the foot of the menu.
namespace PanelBelowCurrencyBar {

// Where the menu's currency bar ends, with a little room.
constexpr float Top = 160.0f;

PanelFrame Build(GameObject* canvas, const std::string& name, const std::string& title, float cardWidth);

}
