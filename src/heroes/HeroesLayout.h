#pragma once
#include "heroes/HeroFigure.h"

#include <vector>

class GameObject;
class UIPanelCharacters;

// The heroes screen "PanelCharacters": the tabs (heroes, colours, portal), the viewed hero
// (figure in its quality frame, name, level, perks, select and upgrade buttons) over the list of
// heroes, the colour shop view and the portal over it all. Below the currency bar, since it
// spends coins and crystals. Built hidden.
namespace HeroesLayout {

UIPanelCharacters* Build(GameObject* canvas, const std::vector<HeroFigure>& figures);

}
