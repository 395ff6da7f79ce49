#include "battle/FightGrid.h"

#include "battle/Unit.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {
// A unit meets only units within the fight distance; the reach adds a margin for the rounding of
// the distance, and the cells are wider than twice the reach, so a search looks at four at most.
constexpr float Reach = Unit::FightDistance + 0.02f;
constexpr float CellSize = 0.5f;
static_assert(2 * Reach < CellSize);
constexpr float CellLimit = 1.0e9f;
constexpr std::uint32_t MinimumBuckets = 64;
constexpr std::uint32_t NoEntry = std::numeric_limits<std::uint32_t>::max();
}

Unit* FightGrid::FindOpponent(const Unit& seeker, const std::vector<Unit*>& walking)
{
    CatchUp(walking);
    const glm::vec3 position = seeker.transform().position();
    std::uint32_t best = FirstInReach(position, seeker.GroupID);
    if (best == NoEntry)
        best = FirstJoinedInReach(position, seeker.GroupID);
    return best == NoEntry ? nullptr : entries[best].unit;
}

void FightGrid::Forget(const Unit& unit)
{
    if (unit.fightGeneration != generation || unit.fightEntry >= entries.size())
        return;
    Entry& entry = entries[unit.fightEntry];
    if (entry.unit == &unit && !entry.gone) {
        entry.gone = true;
        --listedCount;
    }
}

void FightGrid::CatchUp(const std::vector<Unit*>& walking)
{
    // Positions only change between the frames' fight tests, so a grid made earlier in the frame
    // still holds; a list shortened behind our back (a board reset) is simply sorted again.
    const std::uint64_t frame = Time::frameCount();
    if (frame != builtFrame || walking.size() < listedCount) {
        Rebuild(walking);
        builtFrame = frame;
        return;
    }
    while (listedCount < walking.size())
        Join(walking[listedCount]);
}

void FightGrid::Rebuild(const std::vector<Unit*>& walking)
{
    ++generation;
    entries.clear();
    groupsPresent.clear();
    listedCount = 0;
    for (Unit* unit : walking)
        Join(unit);
    bucketedCount = listedCount;
    bucketedSlots = static_cast<std::uint32_t>(groupsPresent.size());

    const std::uint32_t buckets = std::bit_ceil(std::max(MinimumBuckets, 2 * bucketedCount));
    bucketMask = buckets - 1;
    const std::uint32_t runs = buckets * bucketedSlots;
    runStart.assign(runs + 1, 0);
    runOfEntry.resize(bucketedCount);
    for (std::uint32_t i = 0; i < bucketedCount; ++i) {
        runOfEntry[i] = Bucket(CellOf(entries[i].position)) * bucketedSlots + SlotOfGroup(entries[i].group);
        ++runStart[runOfEntry[i] + 1];
    }
    for (std::uint32_t r = 0; r < runs; ++r)
        runStart[r + 1] += runStart[r];
    // A counting sort keeps list order within each run; it moves each start to the next one's.
    bucketed.resize(bucketedCount);
    for (std::uint32_t i = 0; i < bucketedCount; ++i)
        bucketed[runStart[runOfEntry[i]]++] = i;
    for (std::uint32_t r = runs; r > 0; --r)
        runStart[r] = runStart[r - 1];
    runStart[0] = 0;
}

void FightGrid::Join(Unit* unit)
{
    unit->fightEntry = static_cast<std::uint32_t>(entries.size());
    unit->fightGeneration = generation;
    entries.push_back({unit->transform().position(), unit, unit->GroupID, false});
    ++listedCount;
    if (SlotOfGroup(unit->GroupID) == groupsPresent.size())
        groupsPresent.push_back(unit->GroupID);
}

std::uint32_t FightGrid::SlotOfGroup(int group) const
{
    return static_cast<std::uint32_t>(std::find(groupsPresent.begin(), groupsPresent.end(), group) -
                                      groupsPresent.begin());
}

FightGrid::Cell FightGrid::CellOf(const glm::vec3& position)
{
    auto index = [](float coordinate) {
        // A position that is not a number meets nobody; any cell will do for it.
        if (std::isnan(coordinate))
            return 0;
        return static_cast<int>(std::clamp(std::floor(coordinate / CellSize), -CellLimit, CellLimit));
    };
    return {index(position.x), index(position.y)};
}

std::uint32_t FightGrid::Bucket(Cell cell) const
{
    std::uint32_t h =
        static_cast<std::uint32_t>(cell.x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(cell.y) * 0x85EBCA77u;
    h ^= h >> 15;
    return h & bucketMask;
}

std::uint32_t FightGrid::FirstInReach(const glm::vec3& position, int group) const
{
    const Cell low = CellOf(position - glm::vec3(Reach));
    const Cell high = CellOf(position + glm::vec3(Reach));
    std::uint32_t best = NoEntry;
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) {
            const std::uint32_t firstRun = Bucket({x, y}) * bucketedSlots;
            for (std::uint32_t slot = 0; slot < bucketedSlots; ++slot) {
                if (groupsPresent[slot] == group)
                    continue;
                const std::uint32_t run = firstRun + slot;
                for (std::uint32_t k = runStart[run]; k < runStart[run + 1]; ++k) {
                    const std::uint32_t i = bucketed[k];
                    if (i >= best)
                        break;
                    // Buckets are hashed, so a run may also hold units of other cells.
                    const Entry& entry = entries[i];
                    if (!entry.gone && glm::distance(entry.position, position) < Unit::FightDistance) {
                        best = i;
                        break;
                    }
                }
            }
        }
    return best;
}

std::uint32_t FightGrid::FirstJoinedInReach(const glm::vec3& position, int group) const
{
    for (std::uint32_t i = bucketedCount; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        if (!entry.gone && entry.group != group && glm::distance(entry.position, position) < Unit::FightDistance)
            return i;
    }
    return NoEntry;
}
