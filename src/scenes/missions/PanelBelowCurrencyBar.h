#pragma once
#include "engine/ui/PanelFrame.h"

#include <string>

class GameObject;

// The frame of a panel that pays into or reads the currency bar: its backdrop and card start
// below the bar, so the balances stay in sight (and catch the flying coins) while it is open.
namespace PanelBelowCurrencyBar {

// Where the menu's currency bar ends, with a little room.
constexpr float Top = 160.0f;

PanelFrame Build(GameObject* canvas, const std::string& name, const std::string& title, float cardWidth);

}
