/*
 * Looks through a timeline's sides for the highest sample or for one group, giving zero or null
 * when there is none.
 */
#include "replay/StrengthTimeline.h"

#include <algorithm>
#include <utility>

int StrengthTimeline::Peak() const
{
    int peak = 0;
    for (const Side& side : sides)
        for (int value : side.strength)
            peak = std::max(peak, value);
    return peak;
}

const StrengthTimeline::Side* StrengthTimeline::SideOf(int group) const
{
    auto found = std::find_if(sides.begin(), sides.end(), [group](const Side& side) { return side.group == group; });
    return found == sides.end() ? nullptr : &*found;
}

StrengthTimeline::Side* StrengthTimeline::SideOf(int group)
{
    // Runs the const search, then restores write access, which is valid because this object is not
    // const.
    return const_cast<Side*>(std::as_const(*this).SideOf(group));
}
