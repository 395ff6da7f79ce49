#pragma once
#include "ai/OptionCounts.h"

#include <array>
#include <utility>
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
    struct Heading {
        std::array<int, GroupSlots> byGroup{};
        int all = 0; // of any group, also one outside the group table
    };

    const Heading& Towards(const Area& area) const;
    static int OfGroup(const Heading& heading, int group);

    std::vector<std::pair<const Area*, Heading>> headings; // sorted by area
    Heading nowhere; // an area off the battle's list: nobody heads there
    int mine = 0;
    int others = 0;
};
