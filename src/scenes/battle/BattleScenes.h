#pragma once

class World;

// Registers the main scene as a playable campaign battle: the world, the battle and a loop that
// goes from level to level. Call after the other scenes are registered; it replaces the main
// scene's builder.
void RegisterBattleScenes(World& world);
