#pragma once
#include "ai/OptionCounts.h"

#include <array>
#include <cstdint>
#include <vector>

class Area;
class Unit;

// One walk over the walking units per enemy decision: how many of each group head for each area,
// and the groups' totals, so that every order is then scored without counting again.
class DecisionCounts {
public:
    DecisionCounts(const std::vector<Area*>& areas, const std::vector<Unit*>& walking, int group);

    OptionCounts Of(const Area& from, const Area& to) const;

private:
    static constexpr int GroupSlots = 7;
    static constexpr int OtherGroups = GroupSlots; // the slot of any group outside the table
    struct Heading {
        std::array<int, GroupSlots + 1> byGroup{};
        int all = 0;
    };

    // The areas by address in an open table, so that a unit's destination costs a multiply and
    // mostly one compare: the walk is the decision's whole cost with many units on the road. The
    // addresses sit apart from the counts, so that a probe reads as little as possible.
    std::uint32_t PlaceOf(const Area* area) const;
    const Heading& Towards(const Area& area) const;
    static int OfGroup(const Heading& heading, int group);

    std::vector<const Area*> places; // nullptr: a free place
    std::vector<Heading> headings;   // by place
    int shift = 0;
    int mine = 0;
    int others = 0;
};
