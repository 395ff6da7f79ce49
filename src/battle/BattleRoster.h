#pragma once
#include "common/GroupIds.h"
#include "heroes/UnitDataDetails.h"

#include <array>
#include <vector>

class Area;
class ReferenceVisitor;
struct PVP_UserData;

// Who fights a battle and with what: each group's hero stats and unit cap, and in the campaign
// what the menu's upgrades give the player's areas (units at the start, production speed). Made
// again by every battle's set-up; the sending, production and capture code reads it.
class BattleRoster {
public:
    static constexpr int DefaultMaxUnits = 50;
    static constexpr int NeutralMaxUnits = 10;
    static constexpr int CountAtStart = 10;

    // The opponents of a PvP match, as matchmaking invented them.
    const std::vector<PVP_UserData>* PVPPlayers = nullptr;
    UnitDataDetails PlayerAbilitiesData;
    // PvP only: entry 0 the player, entry k the k-th opponent.
    std::vector<UnitDataDetails> PlayersAbilitiesData;
    std::array<int, GroupIds::Slots> MaxUnitsCount{50, 50, 50, 50, 50, 50, 50};

    // The player's hero stats, every cap, and in PvP each opponent's stats.
    void SetUp(bool isSingle);
    // Each opponent's hero stats, and the unit cap they raise for its group.
    void SetUpOpponents();
    int GetMax(int grounId) const;
    // Units an area holds when the battle starts: more in the player's with the units upgrade.
    int GetCountsAtStart(const Area* area) const;
    // Seconds between two productions of an area: shorter in the player's with the spawn upgrade.
    float GetSpawnTime(const Area* area) const;
    float SpawnTimeOf(int groupID) const;
    // The hero stats of a sending group, or nothing when the group fields no hero.
    const UnitDataDetails* AbilitiesOfGroup(int groupID) const;
    void References(ReferenceVisitor& v);

private:
    static int CapFor(const UnitDataDetails& stats);

    bool isSingle = true;
    // The player's upgrade levels, as they were when the battle was set up.
    int unitsLevel = 0;
    int spawnLevel = 0;
};
