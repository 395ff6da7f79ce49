#pragma once

// The skill setting of an enemy in a PvP match.
enum class PVP_Mode { Noob = 0, Mid = 1, Pro = 2 };

const char* PVP_ModeName(PVP_Mode mode);
