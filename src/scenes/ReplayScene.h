#pragma once
#include "replay/Replay.h"

class World;

// The scene that plays a replay in the window: the battle scene with the replay's player on its
// side and the playback controls over it.
namespace ReplayScene {
inline constexpr const char* Name = "Replay";
void Register(World& world, Replay replay);
}
