#pragma once
#include "common/EnumName.h"

#include <span>

// How rare and strong a hero is; higher is better.
enum class Quality { Common = 0, Good = 1, Rare = 2, Epic = 3, Legendary = 4 };

std::span<const EnumName<Quality>> EnumNamesOf(Quality);
