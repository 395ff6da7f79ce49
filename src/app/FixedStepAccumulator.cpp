#include "app/FixedStepAccumulator.h"

#include <cmath>

int FixedStepAccumulator::Add(double realSeconds)
{
    if (realSeconds > 0.0 && std::isfinite(realSeconds))
        pending += realSeconds;
    const double whole = std::floor(pending / step);
    if (whole > maxSteps) {
        pending = 0.0;
        return maxSteps;
    }
    pending -= whole * step;
    return static_cast<int>(whole);
}
