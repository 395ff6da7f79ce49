#pragma once

class World;

// Knows every scene of the game and registers their builders with the world.
namespace Scenes {

inline constexpr const char* StartScene = "Init";
inline constexpr const char* MainScene = "Map2_Dev";
inline constexpr const char* FirstScene = StartScene;

void RegisterAll(World& world);

}
