#pragma once

// The names the game loads its two scenes by.
namespace SceneNames {

inline constexpr const char* StartScene = "Init";
inline constexpr const char* MainScene = "Map2_Dev";

}
