#pragma once
#include "heroes/HeroFigure.h"

#include <vector>

#include <glm/vec2.hpp>

class GameObject;
class UIPanelCharacters;
class UIPanelPortal;

// The portal "PanelPortal" over the heroes screen: the portal with the chances of each quality
// and the three summons, and the card view with groups of 1, 3 and 10 cards. Built hidden.
namespace PortalLayout {

UIPanelPortal* Build(GameObject* heroesPanel, UIPanelCharacters& heroes, const std::vector<HeroFigure>& figures,
                     glm::vec2 cardSize);

}
