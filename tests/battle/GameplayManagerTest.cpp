/*
 * Runs a whole battle through the GameplayManager: setting a level up, deciding who has won,
 * clearing the board, and the separate PvP path. The fixture builds one four-area level before
 * each test and listens to BattleEnded, so tests read the outcome from a shared optional.
 * Upgrades, hero and level number are written to Progress before Init, which turns them into area
 * and roster values. Init leaves the game inactive until a frame has run; tests that need a
 * running battle use StartBattle or set IsGameActive themselves.
 */
#include "support/BattleFixture.h"

#include "ai/AIEnemy.h"
#include "battle/Area.h"
#include "battle/Arrow.h"
#include "battle/GameplayManager.h"
#include "battle/Tower.h"
#include "battle/Unit.h"
#include "engine/platform/Reachability.h"
#include "heroes/Perk.h"
#include "progress/Progress.h"

#include <memory>
#include <set>

#include <optional>

namespace {

class Battle : public BattleFixture {
protected:
    std::vector<Area*> areas;
    // Empty until BattleEnded fires, so a test can tell "no result yet" apart from a loss (false)
    // and a win (true).
    std::optional<bool> ended;

    void SetUp() override
    {
        // The order is fixed by use: index 0 is the player's area, 1 belongs to enemy group 2, 2
        // is neutral and 3 belongs to enemy group 3. Tests pick areas by these indices, so a new
        // area belongs at the end.
        areas = BuildLevel({{{0, 0}, 1}, {{6, 0}, 2}, {{0, 6}, 0}, {{6, 6}, 3}});
        gameplay->BattleEnded.Add([this](bool won) { ended = won; });
    }
};

TEST_F(Battle, InitSetsTheLevelUpAndStartsItOneFrameLater)
{
    gameplay->Init(true);
    EXPECT_FALSE(gameplay->IsGameActive);
    EXPECT_EQ(gameplay->Areas, areas);
    EXPECT_EQ(gameplay->LevelNumberPrev, 0);
    EXPECT_EQ(gameplay->CountOfGroups, 5);
    for (const Area* area : areas) {
        EXPECT_TRUE(area->IsActivated);
        EXPECT_EQ(area->UnitsCount, 10);
        ASSERT_NE(area->Tower, nullptr);
        EXPECT_TRUE(area->Tower->gameObject->activeSelf());
        EXPECT_EQ(area->Tower->GroupID, area->GroupID);
    }
    // The neutral area starts with 10 units and a cap of 10, so it is full from the first frame.
    EXPECT_EQ(areas[2]->MaxUnitsCount, 10) << "neutral cap";
    EXPECT_EQ(areas[1]->MaxUnitsCount, 50);
    EXPECT_TRUE(gameplay->ObjLevelLight->activeSelf());
    // One frame separates set-up from play; the flag is checked on both sides of it to pin the
    // delay.
    world.Step(Dt);
    EXPECT_TRUE(gameplay->IsGameActive);
}

// The menu's units and spawn upgrades act on the player's areas of a campaign level only: more
// units at the start, a shorter production interval. A PvP match ignores them.
TEST_F(Battle, UpgradesGiveThePlayersCampaignAreasUnitsAndSpeed)
{
    struct Case {
        int units, spawn;
        bool single;
        int playerStart;
        bool faster;
    };
    // The second row starts with 10 + 5 = 15 units. The last row has both upgrades but is a PvP
    // match, so it must behave like the first row.
    const Case cases[] = {
        {0, 0, true, 10, false}, {5, 0, true, 15, false}, {0, 5, true, 10, true}, {5, 5, false, 10, false}};
    for (const Case& c : cases) {
        Progress::game().UpgradeUnits = c.units;
        Progress::game().UpgradeSpawn = c.spawn;
        gameplay->Init(c.single);
        const Area* player = nullptr;
        const Area* enemy = nullptr;
        // Areas are looked up by owner in the manager's list, not in the fixture's, because a PvP
        // Init puts another level's areas there. The last enemy area found is as good as any
        // other.
        for (const Area* area : gameplay->Areas) {
            if (area->GroupID == 1)
                player = area;
            else if (area->GroupID > 1)
                enemy = area;
        }
        ASSERT_TRUE(player && enemy);
        EXPECT_EQ(player->UnitsCount, c.playerStart) << c.units << " " << c.single;
        EXPECT_EQ(enemy->UnitsCount, 10) << "the enemies' areas start as designed";
        // Switched on by hand instead of by stepping a frame, so production is measured from
        // exactly the starting counts checked above.
        gameplay->IsGameActive = true;
        // 1.15 productions a second instead of one: two more than an enemy's area in 15 s.
        Run(15.0f);
        // Compares growth, not totals: with a start of 15 against 10, the raw counts would show
        // five extra units that were never produced.
        const int extra = (player->UnitsCount - c.playerStart) - (enemy->UnitsCount - 10);
        if (c.faster)
            EXPECT_GE(extra, 2) << c.spawn;
        else
            EXPECT_LE(std::abs(extra), 1) << c.spawn << " " << c.single;
    }
}

TEST_F(Battle, ThePlayersCapFollowsTheHerosMaxUnitsPerk)
{
    struct Case {
        const char* hero;
        int level;
        int cap;
    };
    // Miner has no MaxUnits perk; Undead_Footman_02 has 2 + (level - 1) percent: 20 % gives 60,
    // and 5 % gives 52.5, which rounds to the even 52.
    for (const Case& c : {Case{"Miner", 1, 50}, Case{"Undead_Footman_02", 19, 60}, Case{"Undead_Footman_02", 4, 52}}) {
        Progress::game().CurrentCharacterID = c.hero;
        // The level is stored in the hero's own entry, so that entry has to be found by ID and
        // raised before Init works out the cap.
        for (Progress::Game::Unit& unit : Progress::game().Units)
            if (unit.ID == c.hero)
                unit.SetLevel(c.level);
        gameplay->Init(true);
        // The cap is checked in the roster, which is indexed by group (1 is the player), and then
        // on the area that received it.
        EXPECT_EQ(gameplay->Roster.MaxUnitsCount[1], c.cap) << c.hero << " at level " << c.level;
        EXPECT_EQ(areas[0]->MaxUnitsCount, c.cap);
    }
}

TEST_F(Battle, LevelAddressing)
{
    struct Case {
        int level;
        int map;
        int index;
    };
    // Thirteen levels make a map. The index keeps wrapping, so 38 gives 38 - 2 * 13 = 12 and 39
    // gives 0, but the map number stays at 1 from level 13 on.
    for (const Case& c : {Case{0, 0, 0}, Case{12, 0, 12}, Case{13, 1, 0}, Case{25, 1, 12}, Case{26, 1, 0},
                          Case{38, 1, 12}, Case{39, 1, 0}}) {
        Progress::game().CurrentLevel = c.level;
        EXPECT_EQ(GameplayManager::CurentLevelMap(), c.map) << "level " << c.level;
        EXPECT_EQ(GameplayManager::CurrentMapLevelIndex(), c.index) << "level " << c.level;
    }
}

TEST_F(Battle, AMissingLevelIsAClearErrorAndStartsNothing)
{
    Progress::game().CurrentLevel = 5;
    gameplay->Init(true);
    // The frame that would normally make the game active has to pass, or a start that was merely
    // delayed would go unnoticed.
    world.Step(Dt);
    EXPECT_TRUE(world.log.Contains("Level 5 is missing"));
    EXPECT_FALSE(gameplay->IsGameActive);
}

TEST_F(Battle, WaitOffersTheVideoUpgradesAgainOneSecondIn)
{
    gameplay->Init(true);
    // These flags are static and outlive a battle, so they are cleared after Init; what sets them
    // again must then be the timer. The two runs reach 0.9 s and 1.02 s, just either side of the
    // second.
    GameplayManager::CAN_WATCH_VIDEO_UPGRADE_PROFIT = false;
    GameplayManager::CAN_WATCH_VIDEO_UPGRADE_SPAWN = false;
    GameplayManager::CAN_WATCH_VIDEO_UPGRADE_UNITS = false;
    Run(0.9f);
    EXPECT_FALSE(GameplayManager::CAN_WATCH_VIDEO_UPGRADE_UNITS);
    Run(0.12f);
    EXPECT_TRUE(GameplayManager::CAN_WATCH_VIDEO_UPGRADE_PROFIT);
    EXPECT_TRUE(GameplayManager::CAN_WATCH_VIDEO_UPGRADE_SPAWN);
    EXPECT_TRUE(GameplayManager::CAN_WATCH_VIDEO_UPGRADE_UNITS);
}

TEST_F(Battle, ABoardWithoutStrengthOnEitherSideIsLost)
{
    StartBattle();
    for (Area* area : areas)
        area->GroupID = 0;
    // With neither side left, the loss has to take precedence: the missing enemy alone would
    // otherwise count as a win.
    gameplay->CheckWinLose();
    EXPECT_EQ(ended, false);
    EXPECT_FALSE(gameplay->IsGameActive);
}

TEST_F(Battle, WalkingUnitsKeepASideInTheBattle)
{
    StartBattle();
    // Group 2 now exists only as the unit placed below, and group 3 not at all.
    areas[1]->GroupID = 0;
    areas[3]->GroupID = 0;
    Unit* enemy = PlaceUnit(2, {3, 3, 0}, areas[1]);
    gameplay->CheckWinLose();
    EXPECT_FALSE(ended.has_value()) << "an enemy unit still walks";

    // The two units stand 0.1 apart, so they kill each other in the next frame. The test makes no
    // further call to CheckWinLose: the death itself must lead to the result, and the player still
    // holds an area, so it is a win.
    PlaceUnit(1, {3.1f, 3, 0}, areas[0]);
    world.Step(Dt);
    EXPECT_FALSE(enemy->gameObject->activeSelf());
    EXPECT_EQ(ended, true) << "the last enemy unit died in the field";
    EXPECT_TRUE(gameplay->Units.empty());
    for (const Area* area : areas)
        EXPECT_FALSE(area->IsActivated);
}

TEST_F(Battle, ThePlayerLosesOnlyWhenTheLastOwnUnitIsGone)
{
    StartBattle();
    // The mirror case: the player owns no area and lives on through a single walking unit.
    areas[0]->GroupID = 2;
    Unit* mine = PlaceUnit(1, {3, 3, 0}, areas[0]);
    gameplay->CheckWinLose();
    EXPECT_FALSE(ended.has_value());
    PlaceUnit(2, {3.1f, 3, 0}, areas[1]);
    world.Step(Dt);
    EXPECT_FALSE(mine->gameObject->activeSelf());
    EXPECT_EQ(ended, false);
}

TEST_F(Battle, ResetGivesTheDesignedOwnersBackAndClearsTheBoard)
{
    StartBattle();
    // Gives the reset something to undo: units in the field, an area with a changed owner and a
    // visible arrow.
    areas[2]->SendUnitsToArea(areas[0]);
    Area* captured = areas[1];
    captured->SetGroup(1);
    const std::size_t walking = gameplay->Units.size();
    ASSERT_GT(walking, 0u);
    // Kept before the battle ends because the list is emptied then; the unit object itself
    // survives and can still be inspected.
    Unit* unit = gameplay->Units.front();
    Arrow::Instance()->Enable(true);

    gameplay->OnGameLost();
    EXPECT_EQ(ended, false);
    EXPECT_EQ(Progress::game().PVPWinsInRow, 0);
    EXPECT_TRUE(gameplay->Units.empty());
    EXPECT_FALSE(unit->gameObject->activeSelf());
    EXPECT_EQ(captured->GroupID, 2);
    for (const Area* area : areas) {
        EXPECT_FALSE(area->IsActivated);
        EXPECT_EQ(area->Tower, nullptr);
        EXPECT_EQ(area->TextCount, nullptr);
        EXPECT_FALSE(area->IsSennding);
    }
}

TEST_F(Battle, AnEndedBattleIsNotEndedAgain)
{
    StartBattle();
    int ends = 0;
    gameplay->BattleEnded.Add([&](bool) { ++ends; });
    // No enemy even after the board is reset: a second test would find the battle won again.
    for (Area* area : {areas[1], areas[3]})
        area->GroupID = area->GroupIDReserv = 0;
    // The first call ends the battle and makes the game inactive; the second has to notice that
    // before it judges the board.
    gameplay->CheckWinLose();
    gameplay->CheckWinLose();
    EXPECT_EQ(ends, 1);
}

TEST_F(Battle, ADD100ReinforcesEveryPlayerArea)
{
    StartBattle();
    // Group 1's area goes from 10 to 110, while the enemy's stays at 10.
    gameplay->ADD100(100);
    EXPECT_EQ(areas[0]->UnitsCount, 110);
    EXPECT_EQ(areas[1]->UnitsCount, 10);
}

TEST_F(Battle, APvPMatchPlaysAPvPLevelWithThePlayersStats)
{
    // A PvP start swaps the manager's area list for that of a PvP level and sets the previous
    // campaign level to -1. The fixture's campaign areas must stay inactive throughout.
    gameplay->Init(false);
    EXPECT_FALSE(GameplayManager::IS_SINGLE_PLAYER);
    EXPECT_EQ(gameplay->LevelNumberPrev, -1);
    EXPECT_EQ(gameplay->CurrentPVPLevelIndex, 0);
    ASSERT_EQ(gameplay->Areas.size(), areas.size());
    EXPECT_NE(gameplay->Areas[0], areas[0]) << "the PvP level's own areas";
    EXPECT_TRUE(gameplay->Areas[0]->IsActivated);
    ASSERT_EQ(gameplay->Roster.PlayersAbilitiesData.size(), 1u);
    EXPECT_TRUE(gameplay->Roster.PlayersAbilitiesData[0].HasPerk(Perk::MoveSpeed)) << "Miner";
    for (const Area* area : areas)
        EXPECT_FALSE(area->IsActivated);

    // The reset has to work on the list in use, which now holds the PvP areas.
    gameplay->Reset();
    for (const Area* area : gameplay->Areas)
        EXPECT_FALSE(area->IsActivated);
}

TEST_F(Battle, HalfASecondOfflineEndsAPvPMatchAndTheStreak)
{
    Reachability& internet = world.SetService(std::make_unique<Reachability>());
    gameplay->Init(false);
    gameplay->IsGameActive = true;
    Progress::game().PVPWinsInRow = 4;

    internet.SetReachable(false);
    // Offline time must be continuous. After 0.3 s, one connected frame clears the count; the next
    // 0.4 s are not enough, although 0.7 s have been spent offline in total. Another 0.12 s makes
    // 0.52 s and ends the match.
    Run(0.3f);
    internet.SetReachable(true);
    world.Step(Dt);
    EXPECT_EQ(gameplay->Watch.timeOffline, 0.0f) << "one connected frame starts the count again";
    internet.SetReachable(false);
    Run(0.4f);
    EXPECT_TRUE(gameplay->IsGameActive);
    Run(0.12f);
    EXPECT_FALSE(gameplay->IsGameActive);
    EXPECT_EQ(Progress::game().PVPWinsInRow, 0);
    for (const Area* area : gameplay->Areas)
        EXPECT_FALSE(area->IsActivated);
    // The match is broken off without BattleEnded, so listeners get neither a win nor a loss, even
    // though the streak is lost.
    EXPECT_FALSE(ended.has_value()) << "no result";
}

TEST_F(Battle, EveryEnemyIsSetUpAndEachPvPMatchDealsTheSkillsAnew)
{
    // Must be set before Init, which copies an area's settings to the enemy that plays its group.
    areas[1]->aISettings.WaitTime = 2.0f;
    gameplay->Init(true);
    // Three enemies are set up although this level has areas for groups 2 and 3 only.
    ASSERT_EQ(gameplay->enemies.size(), 3u);
    for (const AIEnemy* enemy : gameplay->enemies)
        EXPECT_FALSE(enemy->IS_MULTIPLAYER);
    EXPECT_EQ(gameplay->enemies[0]->GroupID, 2);
    EXPECT_EQ(gameplay->enemies[0]->aISettings.WaitTime, 2.0f) << "from group 2's first area";

    std::set<PVP_Mode> firstEnemyModes;
    // Within a match, a mode dealt twice would leave fewer than three entries in the set.
    for (int match = 0; match < 12; ++match) {
        gameplay->Init(false);
        std::set<PVP_Mode> modes;
        for (const AIEnemy* enemy : gameplay->enemies) {
            EXPECT_TRUE(enemy->IS_MULTIPLAYER);
            modes.insert(enemy->PVPMode);
        }
        EXPECT_EQ(modes.size(), 3u) << "Noob, Mid and Pro once each";
        firstEnemyModes.insert(gameplay->enemies[0]->PVPMode);
    }
    // If the deal were the same in every match, the first enemy would have shown a single mode.
    EXPECT_GT(firstEnemyModes.size(), 1u);
}

}
