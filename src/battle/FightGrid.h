#pragma once
#include "battle/OpponentSearch.h"

#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

// The fight test without the pairwise scan: once a frame the walking units are sorted into a
// hashed grid of cells, each cell split into one run per group, each run in list order. A search
// looks at the cells within reach, skips its own group's run and keeps the lowest list position,
// so it finds exactly the unit the scan in list order would. Units killed during the frame stay
// in their place, marked gone; units sent during the frame join at the end, as in the list.
// Most units are far from every other group: a box around each group's units turns them away
// before the grid is looked at, and the grid is only sorted once a search gets past the boxes.
class FightGrid : public OpponentSearch {
public:
    Unit* FindOpponent(const Unit& seeker, const std::vector<Unit*>& walking) override;
    void Forget(const Unit& unit) override;

private:
    struct Cell {
        int x;
        int y;
    };
    struct Entry {
        glm::vec3 position;
        Unit* unit;
        int group;
        bool gone;
    };
    // Where a group's sorted units stand, widened by the reach.
    struct Box {
        float lowX;
        float lowY;
        float highX;
        float highY;
    };

    static constexpr std::uint64_t NotBuilt = std::numeric_limits<std::uint64_t>::max();

    void CatchUp(const std::vector<Unit*>& walking);
    void Rebuild(const std::vector<Unit*>& walking);
    void BoxGroups();
    void SortIntoBuckets();
    void Join(Unit* unit);
    std::uint32_t Bucket(Cell cell) const;
    std::uint32_t SlotOfGroup(int group) const;
    // A bit for a group slot in a bucket's mask of the groups it holds; the last stands for all
    // slots from it on.
    static std::uint32_t SlotBit(std::uint32_t slot);
    static Cell CellOf(glm::vec3 position);
    // The entry of a walking unit in this frame's grid, if it has one.
    const Entry* EntryOf(const Unit& unit) const;
    // Whether the point is in the box of a group other than the one in the slot.
    bool NearAnotherGroup(const glm::vec3& position, std::uint32_t ownSlot) const;
    // The lowest list position of a sorted unit of another group within reach of the point.
    std::uint32_t FirstInReach(const glm::vec3& position, Cell cell, int group) const;
    // The same among the units joined since the grid was sorted.
    std::uint32_t FirstJoinedInReach(const glm::vec3& position, int group) const;

    std::uint64_t builtFrame = NotBuilt;
    std::uint32_t generation = 0;
    std::vector<Entry> entries; // list order: the frame's walking units, then those sent since
    std::uint32_t bucketedCount = 0; // entries sorted into the grid; later ones joined during the frame
    std::uint32_t listedCount = 0; // entries not gone: the length the walking list should have
    std::vector<int> groupsPresent; // a group's slot is its place here
    std::uint32_t bucketedSlots = 0; // the groups present when the grid was sorted
    std::vector<Box> boxOfSlot;
    bool sorted = false; // whether the entries are sorted into buckets yet this frame
    // Per bucket and group slot, the first place of its run in `bucketed`; one more at the end.
    std::vector<std::uint32_t> runStart;
    std::vector<std::uint32_t> groupsInBucket; // slot bits: a search skips a bucket of its own group only
    std::vector<std::uint32_t> bucketed; // entry indices by bucket, then group slot, then list order
    std::vector<std::uint32_t> runOfEntry;
    std::uint32_t bucketMask = 0;
};
