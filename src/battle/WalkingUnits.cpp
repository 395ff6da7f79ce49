/*
 * Keeps a list of walking units and, beside it, counts by group and by destination in an
 * open-addressed hash table. Add and Remove change the list and the counts together through Count,
 * so each reading is a lookup. Each listed unit remembers the place and slot it was counted under,
 * so Remove takes back exactly what Add gave, even if the unit has changed since. An area keeps
 * its place when its counts fall to zero; only Clear frees places.
 */
#include "battle/WalkingUnits.h"

#include "battle/Unit.h"

#include <algorithm>
#include <bit>

void WalkingUnits::Add(Unit& unit)
{
    // Claimed before the unit joins `counted`: Claim may grow the table and renumber the entries
    // there, while the place it returns is already the new one.
    const Counted entry{Claim(unit.AreaDestination), SlotOf(unit.GroupID)};
    units.push_back(&unit);
    counted.push_back(entry);
    Count(entry, 1);
    ++edits;
}

void WalkingUnits::Remove(const Unit& unit)
{
    // Erased in place, so the list keeps the order the fight test relies on.
    ++edits;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i] == &unit) {
            Count(counted[i], -1);
            continue;
        }
        units[kept] = units[i];
        counted[kept] = counted[i];
        ++kept;
    }
    units.resize(kept);
    counted.resize(kept);
}

void WalkingUnits::Clear()
{
    units.clear();
    counted.clear();
    ++edits;
    byGroup = {};
    std::fill(places.begin(), places.end(), nullptr);
    std::fill(headings.begin(), headings.end(), Heading{});
    taken = 0;
}

void WalkingUnits::Count(const Counted& entry, int change)
{
    byGroup[entry.slot] += change;
    if (entry.place == Nowhere)
        return;
    Heading& heading = headings[entry.place];
    heading.byGroup[entry.slot] += change;
    heading.all += change;
}

std::uint32_t WalkingUnits::PlaceOf(const Area* area) const
{
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(area));
    // The top bits of the product choose the place: a shift of 60 leaves 4 bits, 0 to 15, for the
    // first 16 places.
    auto place = static_cast<std::uint32_t>((address * 0x9E3779B97F4A7C15ull) >> shift);
    const auto mask = static_cast<std::uint32_t>(places.size()) - 1;
    // Ends at the area or at a free place, which must therefore always exist; the limit in Claim
    // sees to that.
    while (places[place] && places[place] != area)
        place = (place + 1) & mask;
    return place;
}

std::uint32_t WalkingUnits::Claim(const Area* area)
{
    if (!area)
        return Nowhere; // counted in its group's total only
    std::uint32_t place = PlaceOf(area);
    if (places[place])
        return place;
    // At most a quarter full, so that probes stay short.
    if (4 * (std::size_t{taken} + 1) > places.size()) {
        // Four areas fit in 16 places; the fifth makes 20 > 16 and doubles the table. The place
        // found before is then stale, hence the second search.
        Grow();
        place = PlaceOf(area);
    }
    places[place] = area;
    ++taken;
    return place;
}

void WalkingUnits::Grow()
{
    const std::vector<const Area*> oldPlaces = std::move(places);
    const std::vector<Heading> oldHeadings = std::move(headings);
    places.assign(2 * oldPlaces.size(), nullptr);
    headings.assign(places.size(), Heading{});
    // Must be set before the PlaceOf calls below: 32 places give a shift of 59, which leaves 5
    // bits.
    shift = 64 - std::countr_zero(static_cast<std::uint32_t>(places.size()));
    std::vector<std::uint32_t> moved(oldPlaces.size());
    for (std::uint32_t old = 0; old < oldPlaces.size(); ++old) {
        if (!oldPlaces[old])
            continue;
        moved[old] = PlaceOf(oldPlaces[old]);
        places[moved[old]] = oldPlaces[old];
        headings[moved[old]] = oldHeadings[old];
    }
    // Without this, a later Remove would subtract from another area's counts.
    for (Counted& entry : counted)
        if (entry.place != Nowhere)
            entry.place = moved[entry.place];
}
