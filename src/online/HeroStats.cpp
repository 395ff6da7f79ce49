/*
 * Turns a hero choice into the start message's text and back again, refusing on the way in what
 * Write could not sensibly have produced: a missing part, an unknown hero or a level out of range.
 */
#include "online/HeroStats.h"

#include "heroes/UnitsAbilitiesManager.h"

#include <charconv>

namespace online {

std::string HeroStats::Write() const { return (hero.empty() ? "-" : hero) + " " + std::to_string(level); }

std::optional<HeroStats> HeroStats::Read(const std::string& text)
{
    const std::size_t space = text.find(' ');
    if (space == std::string::npos || space == 0)
        return std::nullopt;
    HeroStats stats;
    const char* first = text.data() + space + 1;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, stats.level);
    // The number must run to the very end: "x 12a" stops at the a and is refused, and "x " has no
    // digits at all.
    if (first == last || error != std::errc() || end != last)
        return std::nullopt;
    const std::string id = text.substr(0, space);
    // The dash goes only with level 0.
    if (id == "-")
        return stats.level == 0 ? std::optional(stats) : std::nullopt;
    if (stats.level < 1 || stats.level > MostLevel)
        return std::nullopt;
    for (const UnitData& unit : UnitsAbilitiesManager::Units)
        if (unit.UnitID == id) {
            stats.hero = id;
            return stats;
        }
    return std::nullopt;
}

}
