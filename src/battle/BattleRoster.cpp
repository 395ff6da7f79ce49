/*
 * Works out what each group brings into a battle: its unit cap, hero stats, starting units and
 * production interval. SetUp stores the mode, the upgrade levels and the stats, and the getters
 * answer from that stored state, so they belong after it. The mode also decides which stats
 * AbilitiesOfGroup reads.
 */
#include "battle/BattleRoster.h"

#include "battle/Area.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/ReferenceVisitor.h"
#include "heroes/UnitsAbilitiesManager.h"
#include "progress/PVP_UserData.h"
#include "progress/Progress.h"
#include "progress/UpgradeRules.h"

#include <string>

int BattleRoster::CapFor(const UnitDataDetails& stats)
{
    // MaxUnits is a percentage on top of 50: 25 gives 1.25 * 50 = 62.5, which rounds to the even
    // 62.
    return MathUtil::RoundToIntHalfEven((stats.MaxUnits / 100.0 + 1.0) * DefaultMaxUnits);
}

void BattleRoster::SetUp(bool single)
{
    isSingle = single;
    // The upgrades are the campaign's: a PvP match stays even with players who never bought any.
    const Progress::Game& game = Progress::game();
    unitsLevel = isSingle ? game.UpgradeUnits : 0;
    spawnLevel = isSingle ? game.UpgradeSpawn : 0;
    PlayerAbilitiesData = UnitsAbilitiesManager::GenerateUnitDataDetails();
    MaxUnitsCount[GroupIds::Player] = CapFor(PlayerAbilitiesData);
    if (isSingle) {
        for (int group = GroupIds::FirstEnemy; group <= 5; ++group)
            MaxUnitsCount[group] = DefaultMaxUnits;
        return;
    }
    PlayersAbilitiesData.clear();
    // The player has to be entry 0 before the opponents follow, since AbilitiesOfGroup looks a
    // group up at its number minus one.
    PlayersAbilitiesData.push_back(PlayerAbilitiesData);
    SetUpOpponents();
}

void BattleRoster::SetUpOpponents()
{
    if (!PVPPlayers)
        return;
    // Entries 0 and 1 are the neutral areas' and the player's, so the first opponent becomes group
    // 2; with seven entries, five opponents fit.
    const std::size_t slots = MaxUnitsCount.size() - 2;
    if (PVPPlayers->size() > slots)
        Log::Error("[Gameplay] " + std::to_string(PVPPlayers->size()) + " PvP opponents; only the first " +
                   std::to_string(slots) + " play");
    for (std::size_t i = 0; i < PVPPlayers->size() && i < slots; ++i) {
        const PVP_UserData& opponent = (*PVPPlayers)[i];
        PlayersAbilitiesData.push_back(
            UnitsAbilitiesManager::GenerateUnitDataDetails(opponent.CharacterID.value_or(""), opponent.CharacterLevel));
        MaxUnitsCount[i + 2] = CapFor(PlayersAbilitiesData.back());
    }
}

// Neutral areas bypass the array; a group number outside it throws std::out_of_range.
int BattleRoster::GetMax(int grounId) const { return grounId == 0 ? NeutralMaxUnits : MaxUnitsCount.at(grounId); }

int BattleRoster::GetCountsAtStart(const Area* area) const
{
    const bool player = area && area->GroupID == GroupIds::Player;
    return CountAtStart + (player ? UpgradeRules::StartUnitsBonus(unitsLevel) : 0);
}

float BattleRoster::GetSpawnTime(const Area* area) const { return SpawnTimeOf(area ? area->GroupID : 0); }

float BattleRoster::SpawnTimeOf(int groupID) const
{
    return groupID == GroupIds::Player ? UpgradeRules::SpawnInterval(spawnLevel) : 1.0f;
}

const UnitDataDetails* BattleRoster::AbilitiesOfGroup(int groupID) const
{
    if (isSingle)
        return groupID == GroupIds::Player ? &PlayerAbilitiesData : nullptr;
    // Group 3 reads entry 2, the second opponent; group 0 gives -1 and so nothing. The pointer
    // goes stale once another SetUp refills the vector.
    const int index = groupID - 1;
    return index >= 0 && index < static_cast<int>(PlayersAbilitiesData.size()) ? &PlayersAbilitiesData[index] : nullptr;
}

void BattleRoster::References(ReferenceVisitor& v) { v.Ref("PVPPlayers", PVPPlayers); }
