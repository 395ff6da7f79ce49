#pragma once
#include "common/GroupIds.h"

#include <array>
#include <cstdint>
#include <vector>

class Area;
class Unit;

// The units on the road in the order they were sent, with how many of each group head for each
// area and each group's total, kept as units join and leave: the enemy decision reads the counts
// without a walk over the units. A unit is counted by the destination and group it has when it
// joins; groups outside the group slots are counted together as one.
class WalkingUnits {
public:
    // The unit's destination and group must be set: they are what it is counted by.
    void Add(Unit& unit);
    // Takes every listing of the unit out; nothing happens to a unit that is not listed.
    void Remove(const Unit& unit);
    void Clear();

    const std::vector<Unit*>& List() const { return units; }
    auto begin() const { return units.begin(); }
    auto end() const { return units.end(); }
    std::size_t size() const { return units.size(); }
    bool empty() const { return units.empty(); }
    Unit* front() const { return units.front(); }
    // Grows with every change of the list, so a reader can tell that it is unchanged.
    std::uint64_t Edits() const { return edits; }

    // Walking units of the group heading for the area.
    int Towards(const Area& area, int group) const { return HeadingFor(&area).byGroup[SlotOf(group)]; }
    // Walking units of every group heading for the area.
    int Towards(const Area& area) const { return HeadingFor(&area).all; }
    // Walking units of the group, wherever they go.
    int OfGroup(int group) const { return byGroup[SlotOf(group)]; }
    // Whether every walking unit is of the group (also when none walks).
    bool AllOfGroup(int group) const
    {
        return SlotOf(group) != OtherGroups && static_cast<std::size_t>(byGroup[SlotOf(group)]) == units.size();
    }

private:
    static constexpr int OtherGroups = GroupIds::Slots; // the slot of every group outside the table
    using Counts = std::array<int, GroupIds::Slots + 1>;
    struct Heading {
        Counts byGroup{};
        int all = 0;
    };
    static constexpr std::uint32_t Nowhere = UINT32_MAX; // the place of a unit without a destination
    // What a listed unit was counted by.
    struct Counted {
        std::uint32_t place;
        int slot;
    };

    static int SlotOf(int group) { return group >= 0 && group < GroupIds::Slots ? group : OtherGroups; }
    const Heading& HeadingFor(const Area* area) const { return headings[PlaceOf(area)]; }
    // The area's place in an open table by address: a multiply and mostly one compare. An area
    // nobody heads for lands on a free place, whose counts are nought. Areas are only compared,
    // never read, so an area destroyed since it was counted does no harm.
    std::uint32_t PlaceOf(const Area* area) const;
    std::uint32_t Claim(const Area* area);
    void Grow();
    void Count(const Counted& counted, int change);

    std::vector<Unit*> units;
    std::vector<Counted> counted; // beside `units`
    Counts byGroup{};
    std::vector<const Area*> places = std::vector<const Area*>(16, nullptr); // nullptr: a free place
    std::vector<Heading> headings = std::vector<Heading>(16); // by place
    std::uint32_t taken = 0;
    int shift = 60;
    std::uint64_t edits = 0;
};
