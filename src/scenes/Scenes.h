#pragma once
#include "common/SceneNames.h"

class World;

// Knows every scene of the game and registers their builders with the world.
namespace Scenes {

void RegisterAll(World& world);

}
