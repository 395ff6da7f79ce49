#include "friends/OnlineMissionCredit.h"

#include "engine/core/World.h"
#include "missions/AchievementLadders.h"
#include "missions/MissionsManager.h"
#include "progress/Progress.h"

#include <gtest/gtest.h>

namespace {

using Kind = online::LockstepResult::Kind;

int Rung(MissionType type) { return AchievementLadders::CurrentRung(type).record->Value; }

// What the battle itself credits as it runs: to group 1, "the player".
void BattleCreditsTheFirstGroup()
{
    MissionsManager::Instance()->IncrementMission(MissionType::ConquerAreas, 3);
    MissionsManager::Instance()->IncrementMission(MissionType::DefeatEnemyUnits, 20);
    MissionsManager::Instance()->IncrementMission(MissionType::TimeSpent, 90);
    Progress::game().KilledEnemyUnits += 20;
}

// In a room the battle's "player" is its host: every other player gets its own results only.
TEST(OnlineMissionCreditTest, EveryPlayerButTheHostHasTheHostsCreditsSetBackAndItsOwnWinCounted)
{
    const struct {
        int group;
        Kind kind;
        int areas, kills, wins; // what stays counted
    } cases[] = {
        {1, Kind::Won, 3, 20, 0}, // the battle counted the host's win itself (not done here)
        {1, Kind::Lost, 3, 20, 0}, {2, Kind::Won, 0, 0, 1}, {3, Kind::Lost, 0, 0, 0}, {4, Kind::Desync, 0, 0, 0},
    };
    for (const auto& [group, kind, areas, kills, wins] : cases) {
        World world;
        world.log.SetEcho(false);
        OnlineMissionCredit credit;
        credit.Begin(group);
        BattleCreditsTheFirstGroup();
        online::LockstepResult result;
        result.kind = kind;
        credit.End(result);
        SCOPED_TRACE("group " + std::to_string(group));
        EXPECT_EQ(Rung(MissionType::ConquerAreas), areas);
        EXPECT_EQ(Rung(MissionType::DefeatEnemyUnits), kills);
        EXPECT_EQ(Progress::game().KilledEnemyUnits, kills);
        EXPECT_EQ(Rung(MissionType::CompletePVPLevels), wins);
        EXPECT_EQ(Rung(MissionType::TimeSpent), 90) << "time played is every player's";
    }
}

}
