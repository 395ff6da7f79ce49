#pragma once

class World;

// The main scene: the world and the battle, the menu that runs the game, the battle HUD with
// its panels, music and haptics.
namespace MainScene {

void Register(World& world);
void Build(World& world);

}
