#pragma once
#include "common/EnumName.h"

#include <span>

// The skill setting of an enemy in a PvP match.
enum class PVP_Mode { Noob = 0, Mid = 1, Pro = 2 };

std::span<const EnumName<PVP_Mode>> EnumNamesOf(PVP_Mode);
