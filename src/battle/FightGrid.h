#pragma once
#include "battle/OpponentSearch.h"

#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

// The fight test without the pairwise scan: once a frame the walking units are sorted into a
// hashed grid of cells, one bucket per cell and group, each bucket in list order. A search looks
// at the neighbouring cells of the other groups only and keeps the lowest list position, so it
// finds exactly the unit the scan in list order would. Units killed during the frame stay in
// their place, marked gone; units sent during the frame join at the end, as in the list.
class FightGrid : public OpponentSearch {
public:
    Unit* FindOpponent(const Unit& seeker, const std::vector<Unit*>& walking) override;
    void Forget(const Unit& unit) override;

private:
    struct Entry {
        glm::vec3 position;
        Unit* unit;
        int group;
        bool gone;
    };
    struct Cell {
        int x;
        int y;
    };

    static constexpr std::uint64_t NotBuilt = std::numeric_limits<std::uint64_t>::max();

    void CatchUp(const std::vector<Unit*>& walking);
    void Rebuild(const std::vector<Unit*>& walking);
    void Join(Unit* unit);
    std::uint32_t Bucket(Cell cell, int group) const;
    static Cell CellOf(const glm::vec3& position);
    // The lowest list position of a unit of the group near the point, searching below `limit`.
    std::uint32_t NearestInListOrder(const glm::vec3& position, int group, std::uint32_t limit) const;

    std::uint64_t builtFrame = NotBuilt;
    std::uint32_t generation = 0;
    std::vector<Entry> entries;         // list order: the frame's walking units, then those sent since
    std::uint32_t bucketedCount = 0;    // entries sorted into the buckets; later ones joined during the frame
    std::uint32_t listedCount = 0;      // entries not gone: the length the walking list should have
    std::vector<std::uint32_t> bucketStart; // per bucket, its first place in `bucketed`, and one past the last
    std::vector<std::uint32_t> bucketed;    // entry indices grouped by bucket, in list order within each
    std::vector<std::uint32_t> bucketOfEntry;
    std::uint32_t bucketMask = 0;
    std::vector<int> groupsPresent;
};
