#pragma once
#include <glm/vec2.hpp>

class GameObject;
class UIPanelCharacters;

// The heroes list: the 21 heroes in catalogue order (Common first), seven to a row, each in its
// quality frame with its figure, name, level badge, duplicate count, chosen mark and lock.
namespace HeroListLayout {

// Centred across a view `width` wide, from `top` down.
void Build(GameObject* view, UIPanelCharacters& panel, float width, float top);

}
