/*
 * Plays short battles and compares the mission records before and after. SetUp gives the player,
 * the enemy and neutral one area each and then generates the daily missions, so that their records
 * exist before anything is reported. Arrive lands units directly and skips the walk; Ladder and
 * Daily read the two kinds of record back.
 */
#include "common/GroupIds.h"
#include "support/BattleFixture.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/Unit.h"
#include "engine/core/Time.h"
#include "missions/AchievementLadders.h"
#include "missions/UIPanelDailyMissions.h"
#include "progress/Progress.h"

#include <string>

namespace {

// What a battle reports to the missions: the lifetime ladders and the day's list.
class MissionReports : public BattleFixture {
protected:
    Area* player = nullptr;
    Area* enemy = nullptr;
    Area* neutral = nullptr;

    void SetUp() override
    {
        const std::vector<Area*> areas = BuildLevel({{{0, 0}, 1}, {{10, 0}, 2}, {{0, 6}, 0}});
        player = areas[0];
        enemy = areas[1];
        neutral = areas[2];
        UIPanelDailyMissions::GenerateMissions();
    }

    static int Ladder(MissionType type) { return AchievementLadders::CurrentRung(type).record->Value; }

    // Returns -1 for a mission that is not in the list, so a missing record cannot pass for one
    // without progress.
    static int Daily(const std::string& id)
    {
        for (const Progress::Game::Mission& record : Progress::game().DailyMissions)
            if (record.ID == id)
                return record.Value;
        return -1;
    }

    // One landing unit is enough against a garrison of one. The enemy owns nothing else in these
    // levels, so the capture also ends the battle, provided the two pointers belong to the board
    // in play.
    void WinByTakingTheEnemyArea()
    {
        enemy->UnitsCount = 1;
        Arrive(enemy, 1, player);
    }
};

TEST_F(MissionReports, ThePlayersLandingsCountKillsAndCaptures)
{
    StartBattle();
    Arrive(neutral, 1, player, 10);
    EXPECT_EQ(neutral->GroupID, 1);
    // Ten land on a garrison of ten: ten kills, and the even match still captures the area.
    EXPECT_EQ(Ladder(MissionType::DefeatEnemyUnits), 10) << "neutral garrisons count";
    EXPECT_EQ(Ladder(MissionType::ConquerAreas), 1);
    EXPECT_EQ(Daily("0800"), 1);

    // Reinforcing is no conquest, and the enemy's landings count for nobody.
    Arrive(neutral, 1, player);
    // Cut to one so that two landing enemies are sure to take the area.
    player->UnitsCount = 1;
    Arrive(player, 2, enemy, 2);
    EXPECT_EQ(player->GroupID, 2);
    EXPECT_EQ(Ladder(MissionType::DefeatEnemyUnits), 10);
    EXPECT_EQ(Ladder(MissionType::ConquerAreas), 1);
}

TEST_F(MissionReports, KillsOnTheWayCountOnlyThePlayersVictims)
{
    StartBattle();
    player->UnitsCount = 5;
    enemy->UnitsCount = 5;
    player->SendUnitsToArea(enemy);
    enemy->SendUnitsToArea(player);
    // The frame limit keeps a unit that never lands from hanging the test.
    for (int frame = 0; frame < 1000 && !gameplay->Units.empty(); ++frame)
        world.Step(Dt);
    // The player's own losses on the way add nothing to the five.
    EXPECT_EQ(Ladder(MissionType::DefeatEnemyUnits), 5);
}

TEST_F(MissionReports, ACampaignWinCountsALevelAndAPvPWinAPvPLevel)
{
    StartBattle();
    WinByTakingTheEnemyArea();
    ASSERT_FALSE(gameplay->IsGameActive);
    EXPECT_EQ(Ladder(MissionType::CompleteLevels), 1);
    EXPECT_EQ(Daily("1000"), 1);
    EXPECT_EQ(Ladder(MissionType::CompletePVPLevels), 0);

    gameplay->Init(false);
    gameplay->IsGameActive = true;
    // The PvP level has its own areas, so both pointers must move to that board before the helper
    // can win on it.
    for (Area* area : gameplay->Areas)
        if (area->GroupID == 2)
            enemy = area;
        else if (area->GroupID == GroupIds::Player)
            player = area;
    WinByTakingTheEnemyArea();
    ASSERT_FALSE(gameplay->IsGameActive);
    EXPECT_EQ(Ladder(MissionType::CompletePVPLevels), 1);
    EXPECT_EQ(Daily("0200"), 1);
    EXPECT_EQ(Ladder(MissionType::CompleteLevels), 1);
}

TEST_F(MissionReports, PlayTimeCountsWholeScaledSeconds)
{
    // Other play may already be on the ladder, so the test compares differences.
    const int before = Ladder(MissionType::TimeSpent);
    Run(2.5f);
    EXPECT_EQ(Ladder(MissionType::TimeSpent), before + 2);
    EXPECT_EQ(Daily("3000"), 2);
    Time::SetTimeScale(0.0f);
    Run(3.0f);
    EXPECT_EQ(Ladder(MissionType::TimeSpent), before + 2) << "a paused game is not played";
    // The last half second has to count again: 0.5 s left over from the 2.5 s plus 0.5 s makes the
    // third whole second.
    Time::SetTimeScale(1.0f);
    Run(0.5f);
    EXPECT_EQ(Ladder(MissionType::TimeSpent), before + 3) << "the half second left over carries";
}

} // namespace
