#include "replay/StrengthTimeline.h"

#include <algorithm>

int StrengthTimeline::Peak() const
{
    int peak = 0;
    for (const Side& side : sides)
        for (int value : side.strength)
            peak = std::max(peak, value);
    return peak;
}
