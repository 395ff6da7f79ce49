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
constexpr float CellsPerUnit = 1.0f / CellSize;
// How far into its cell a point must be for the reach to stay in it, as a share of the cell.
constexpr float NearSide = Reach / CellSize;
constexpr float FarSide = 1.0f - NearSide;
constexpr std::uint32_t MinimumBuckets = 64;
constexpr std::uint32_t NoEntry = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t MaskBits = 32;
}

Unit* FightGrid::FindOpponent(const Unit& seeker, const std::vector<Unit*>& walking)
{
    CatchUp(walking);
    // A walking unit was placed when the grid was made; positions do not change between the
    // frame's fight tests, so that is where it stands.
    const Entry* own = EntryOf(seeker);
    const glm::vec3 position = own ? own->position : seeker.transform().position();
    std::uint32_t best = NoEntry;
    if (NearAnotherGroup(position, SlotOfGroup(seeker.GroupID))) {
        if (!sorted)
            SortIntoBuckets();
        best = FirstInReach(position, CellOf(position), seeker.GroupID);
    }
    if (best == NoEntry)
        best = FirstJoinedInReach(position, seeker.GroupID);
    return best == NoEntry ? nullptr : entries[best].unit;
}

const FightGrid::Entry* FightGrid::EntryOf(const Unit& unit) const
{
    if (unit.fightGeneration != generation || unit.fightEntry >= entries.size())
        return nullptr;
    const Entry& entry = entries[unit.fightEntry];
    return entry.unit == &unit ? &entry : nullptr;
}

void FightGrid::Forget(const Unit& unit)
{
    if (const Entry* found = EntryOf(unit); found && !found->gone) {
        entries[unit.fightEntry].gone = true;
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
    BoxGroups();
    sorted = false;
}

void FightGrid::BoxGroups()
{
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    boxOfSlot.assign(bucketedSlots, Box{Infinity, Infinity, -Infinity, -Infinity});
    for (std::uint32_t i = 0; i < bucketedCount; ++i) {
        const Entry& entry = entries[i];
        // A unit at a point that is not a number meets nobody.
        if (std::isnan(entry.position.x) || std::isnan(entry.position.y))
            continue;
        Box& box = boxOfSlot[SlotOfGroup(entry.group)];
        box.lowX = std::min(box.lowX, entry.position.x);
        box.lowY = std::min(box.lowY, entry.position.y);
        box.highX = std::max(box.highX, entry.position.x);
        box.highY = std::max(box.highY, entry.position.y);
    }
    // The reach's margin over the fight distance also covers the rounding of these bounds.
    for (Box& box : boxOfSlot)
        box = {box.lowX - Reach, box.lowY - Reach, box.highX + Reach, box.highY + Reach};
}

bool FightGrid::NearAnotherGroup(const glm::vec3& position, std::uint32_t ownSlot) const
{
    for (std::uint32_t slot = 0; slot < bucketedSlots; ++slot) {
        const Box& box = boxOfSlot[slot];
        if (slot != ownSlot && position.x >= box.lowX && position.x <= box.highX && position.y >= box.lowY &&
            position.y <= box.highY)
            return true;
    }
    return false;
}

void FightGrid::SortIntoBuckets()
{
    const std::uint32_t buckets = std::bit_ceil(std::max(MinimumBuckets, 2 * bucketedCount));
    bucketMask = buckets - 1;
    const std::uint32_t runs = buckets * bucketedSlots;
    runStart.assign(runs + 1, 0);
    groupsInBucket.assign(buckets, 0);
    runOfEntry.resize(bucketedCount);
    for (std::uint32_t i = 0; i < bucketedCount; ++i) {
        const std::uint32_t bucket = Bucket(CellOf(entries[i].position));
        const std::uint32_t slot = SlotOfGroup(entries[i].group);
        runOfEntry[i] = bucket * bucketedSlots + slot;
        ++runStart[runOfEntry[i] + 1];
        groupsInBucket[bucket] |= SlotBit(slot);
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
    sorted = true;
}

void FightGrid::Join(Unit* unit)
{
    unit->fightEntry = static_cast<std::uint32_t>(entries.size());
    unit->fightGeneration = generation;
    // Filled in place: an entry built aside and copied in stalls on its own parts.
    Entry& entry = entries.emplace_back();
    const glm::vec3 position = unit->transform().position();
    entry.position = position;
    entry.unit = unit;
    entry.group = unit->GroupID;
    entry.gone = false;
    ++listedCount;
    if (SlotOfGroup(unit->GroupID) == groupsPresent.size())
        groupsPresent.push_back(unit->GroupID);
}

std::uint32_t FightGrid::SlotOfGroup(int group) const
{
    return static_cast<std::uint32_t>(std::find(groupsPresent.begin(), groupsPresent.end(), group) -
                                      groupsPresent.begin());
}

std::uint32_t FightGrid::SlotBit(std::uint32_t slot) { return 1u << std::min(slot, MaskBits - 1); }

FightGrid::Cell FightGrid::CellOf(glm::vec3 position)
{
    auto index = [](float coordinate) {
        // A position that is not a number meets nobody; any cell will do for it.
        if (std::isnan(coordinate))
            return 0;
        // Rounded down by hand: std::floor is a library call here, and this runs for every unit
        // every frame. The limits are whole numbers, so clamping first changes nothing.
        const float scaled = std::clamp(coordinate * CellsPerUnit, -CellLimit, CellLimit);
        const int truncated = static_cast<int>(scaled);
        return truncated - (scaled < static_cast<float>(truncated) ? 1 : 0);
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

std::uint32_t FightGrid::FirstInReach(const glm::vec3& position, Cell cell, int group) const
{
    // The cells the reach around the point touches: its own and, near a side, the one beyond it.
    // At a side's very edge rounding may add or leave out a neighbour, which the margin of the
    // reach over the fight distance makes harmless.
    const float intoX = position.x * CellsPerUnit - static_cast<float>(cell.x);
    const float intoY = position.y * CellsPerUnit - static_cast<float>(cell.y);
    const int dx = (intoX > FarSide) - (intoX < NearSide);
    const int dy = (intoY > FarSide) - (intoY < NearSide);
    // The seeker's own bit, unless it stands for other slots too.
    const std::uint32_t ownSlot = SlotOfGroup(group);
    const std::uint32_t ownBit = ownSlot < MaskBits - 1 ? SlotBit(ownSlot) : 0;
    // Most units have only their own group around them: the four buckets, looked at without a
    // branch, say so at once.
    const std::uint32_t around = groupsInBucket[Bucket(cell)] | groupsInBucket[Bucket({cell.x + dx, cell.y})] |
                                 groupsInBucket[Bucket({cell.x, cell.y + dy})] |
                                 groupsInBucket[Bucket({cell.x + dx, cell.y + dy})];
    if ((around & ~ownBit) == 0)
        return NoEntry;
    const Cell low{cell.x + std::min(dx, 0), cell.y + std::min(dy, 0)};
    const Cell high{cell.x + std::max(dx, 0), cell.y + std::max(dy, 0)};
    std::uint32_t best = NoEntry;
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) {
            const std::uint32_t bucket = Bucket({x, y});
            if ((groupsInBucket[bucket] & ~ownBit) == 0)
                continue;
            const std::uint32_t firstRun = bucket * bucketedSlots;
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
