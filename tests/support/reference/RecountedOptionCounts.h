#pragma once
#include "ai/OptionCounts.h"

class Area;

// The counts of one order as the enemy scoring first took them: a walk over every walking unit
// and every area for each order. The yardstick of the counts made once per decision.
OptionCounts RecountedOptionCounts(const Area& from, const Area& to, int group);
