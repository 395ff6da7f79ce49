#pragma once
#include "ai/OptionCounts.h"

#include <vector>

class Area;
class WalkingUnits;

// What one enemy decision reads to score its orders: the walking units by destination and group,
// which the walking list keeps up to date, and the garrisons, summed once per decision.
class DecisionCounts {
public:
    DecisionCounts(const std::vector<Area*>& areas, const WalkingUnits& walking, int group);

    OptionCounts Of(const Area& from, const Area& to) const;

private:
    const WalkingUnits& walking;
    int mine = 0;
    int others = 0;
};
