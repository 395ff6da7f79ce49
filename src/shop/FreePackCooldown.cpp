/*
 * Works out from two times whether a pack may be taken and what its countdown reads; the caller
 * passes now, so one reading of the clock can serve all three functions.
 */
#include "shop/FreePackCooldown.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int NeverBeforeYear = 2000;

}

namespace FreePackCooldown {

bool IsAvailable(const DateTime& takenAt, const DateTime& now)
{
    return takenAt.Year() < NeverBeforeYear || now.SecondsSince(takenAt) >= Seconds;
}

bool ClampToNow(DateTime& takenAt, const DateTime& now)
{
    if (takenAt.Year() < NeverBeforeYear || !(now < takenAt))
        return false;
    takenAt = now;
    return true;
}

std::string CountdownText(const DateTime& takenAt, const DateTime& now)
{
    const double left = std::clamp(Seconds - now.SecondsSince(takenAt), 0.0, Seconds);
    // Rounded up: 0.2 seconds left reads 00:01, and 1799.5 reads 30:00.
    const int whole = static_cast<int>(std::ceil(left));
    char text[32];
    std::snprintf(text, sizeof text, "new in:\n%02d:%02d", whole / 60, whole % 60);
    return text;
}

}
