#include "battle/FightGrid.h"

#include "battle/Unit.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {
// Wider than the fight distance, so two units that meet always sit in neighbouring cells even
// after rounding.
constexpr float CellSize = 0.25f;
static_assert(Unit::FightDistance < CellSize);
constexpr float CellLimit = 1.0e9f;
constexpr std::uint32_t MinimumBuckets = 64;
constexpr std::uint32_t NoEntry = std::numeric_limits<std::uint32_t>::max();
}

Unit* FightGrid::FindOpponent(const Unit& seeker, const std::vector<Unit*>& walking)
{
    CatchUp(walking);
    const glm::vec3 position = seeker.transform().position();
    std::uint32_t best = NoEntry;
    for (int group : groupsPresent)
        if (group != seeker.GroupID)
            best = NearestInListOrder(position, group, best);
    if (best == NoEntry)
        for (std::uint32_t i = bucketedCount; i < entries.size(); ++i) {
            const Entry& entry = entries[i];
            if (!entry.gone && entry.group != seeker.GroupID &&
                glm::distance(entry.position, position) < Unit::FightDistance) {
                best = i;
                break;
            }
        }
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

    const std::uint32_t buckets = std::bit_ceil(std::max(MinimumBuckets, 2 * bucketedCount));
    bucketMask = buckets - 1;
    bucketStart.assign(buckets + 1, 0);
    std::vector<std::uint32_t>& keys = bucketOfEntry;
    keys.resize(bucketedCount);
    for (std::uint32_t i = 0; i < bucketedCount; ++i) {
        keys[i] = Bucket(CellOf(entries[i].position), entries[i].group);
        ++bucketStart[keys[i] + 1];
    }
    for (std::uint32_t b = 0; b < buckets; ++b)
        bucketStart[b + 1] += bucketStart[b];
    // A counting sort keeps list order within each bucket; it moves each start to the next one's.
    bucketed.resize(bucketedCount);
    for (std::uint32_t i = 0; i < bucketedCount; ++i)
        bucketed[bucketStart[keys[i]]++] = i;
    for (std::uint32_t b = buckets; b > 0; --b)
        bucketStart[b] = bucketStart[b - 1];
    bucketStart[0] = 0;
}

void FightGrid::Join(Unit* unit)
{
    unit->fightEntry = static_cast<std::uint32_t>(entries.size());
    unit->fightGeneration = generation;
    entries.push_back({unit->transform().position(), unit, unit->GroupID, false});
    ++listedCount;
    if (std::find(groupsPresent.begin(), groupsPresent.end(), unit->GroupID) == groupsPresent.end())
        groupsPresent.push_back(unit->GroupID);
}

FightGrid::Cell FightGrid::CellOf(const glm::vec3& position)
{
    auto index = [](float coordinate) {
        return static_cast<int>(std::clamp(std::floor(coordinate / CellSize), -CellLimit, CellLimit));
    };
    return {index(position.x), index(position.y)};
}

std::uint32_t FightGrid::Bucket(Cell cell, int group) const
{
    std::uint32_t h = static_cast<std::uint32_t>(cell.x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(cell.y) * 0x85EBCA77u ^
                      static_cast<std::uint32_t>(group) * 0xC2B2AE3Du;
    h ^= h >> 15;
    return h & bucketMask;
}

std::uint32_t FightGrid::NearestInListOrder(const glm::vec3& position, int group, std::uint32_t limit) const
{
    const Cell centre = CellOf(position);
    std::uint32_t best = limit;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const std::uint32_t bucket = Bucket({centre.x + dx, centre.y + dy}, group);
            for (std::uint32_t k = bucketStart[bucket]; k < bucketStart[bucket + 1]; ++k) {
                const std::uint32_t i = bucketed[k];
                if (i >= best)
                    break;
                const Entry& entry = entries[i];
                // Buckets are hashed, so a bucket may also hold other cells and groups.
                if (!entry.gone && entry.group == group &&
                    glm::distance(entry.position, position) < Unit::FightDistance) {
                    best = i;
                    break;
                }
            }
        }
    return best;
}
