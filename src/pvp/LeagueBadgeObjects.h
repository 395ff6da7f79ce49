#pragma once
#include "pvp/PVPLeagueGameObject.h"

#include <vector>

#include <glm/vec2.hpp>

class GameObject;

// One badge image per league stacked in the same place, all hidden: the panel shows the one of
// the league it is about.
namespace LeagueBadgeObjects {

std::vector<PVPLeagueGameObject> Build(GameObject* parent, glm::vec2 topLeft, float size);

}
