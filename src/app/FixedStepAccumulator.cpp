/*
 * Banks real seconds and hands them out as whole steps, emptying the bank when the cap is passed.
 */
#include "app/FixedStepAccumulator.h"

#include <cmath>

int FixedStepAccumulator::Add(double realSeconds, int cap)
{
    if (realSeconds > 0.0 && std::isfinite(realSeconds))
        pending += realSeconds;
    const double whole = std::floor(pending / step);
    if (whole > cap) {
        pending = 0.0;
        return cap;
    }
    pending -= whole * step;
    return static_cast<int>(whole);
}
