#pragma once
#include "common/DateTime.h"

#include <string>

// The wait between two free packs of the shop, counted from the time the pack was last taken.
namespace FreePackCooldown {

constexpr double Seconds = 1800.0;

// A time whose year is below 2000 means the pack was never taken.
bool IsAvailable(const DateTime& takenAt, const DateTime& now);
// A taking time ahead of the clock (the clock was set back) is moved to now, so the wait is
// never longer than a full cooldown. True when it was moved.
bool ClampToNow(DateTime& takenAt, const DateTime& now);
// "new in:" and the minutes and seconds left, such as "new in:\n29:59"; a part of a second left
// counts as a second, so a waiting pack never reads 00:00.
std::string CountdownText(const DateTime& takenAt, const DateTime& now);

}
