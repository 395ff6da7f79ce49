/*
 * Checks the arithmetic of landings: a unit of another group takes one from the garrison, one of
 * the owner's group adds one, and the unit that brings the count to zero changes the owner.
 * Counts, owners and the production flag are read right after the landings, and time is run only
 * where waves or production matter.
 */
#include "support/BattleFixture.h"

#include "battle/Area.h"
#include "battle/EventsManager.h"
#include "battle/GameplayManager.h"
#include "battle/Tower.h"
#include "battle/Unit.h"
#include "progress/Progress.h"

#include <vector>

namespace {

class AreaLanding : public BattleFixture {
protected:
    Area* player = nullptr;
    Area* second = nullptr;
    Area* enemy = nullptr;
    Area* neutral = nullptr;
    std::vector<int> captures;

    void SetUp() override
    {
        const std::vector<Area*> areas = BuildLevel({{{0, 0}, 1}, {{0, 6}, 1}, {{10, 0}, 2}, {{10, 6}, 0}});
        player = areas[0];
        second = areas[1];
        enemy = areas[2];
        neutral = areas[3];
        StartBattle();
        // Comes once for a capture, not for each landing: the tests land several units and expect
        // a single entry, the new owner's group.
        EventsManager::OnUnitReachedArea->Add([this](int group) { captures.push_back(group); });
    }
};

TEST_F(AreaLanding, TheUnitThatReachesZeroTakesTheAreaAndTheNextReinforcesIt)
{
    second->UnitsCount = 3;
    // A value to recognise: it must turn up on the captured area, taken from the area the units
    // came from.
    enemy->aISettings.WaitTime = 2.5f;
    Arrive(second, 2, enemy, 2);
    EXPECT_EQ(second->UnitsCount, 1);
    EXPECT_EQ(second->GroupID, 1);
    EXPECT_FALSE(second->IsAutoGanerate) << "a hit pauses production";

    Arrive(second, 2, enemy);
    EXPECT_EQ(second->GroupID, 2);
    EXPECT_EQ(second->UnitsCount, 0);
    EXPECT_EQ(second->MaxUnitsCount, 50);
    EXPECT_EQ(second->aISettings.WaitTime, 2.5f) << "the conqueror's tuning comes along";
    EXPECT_EQ(captures, std::vector<int>{2});

    Arrive(second, 2, enemy);
    EXPECT_EQ(second->UnitsCount, 1);
    EXPECT_EQ(second->Tower->GroupID, 2);
    EXPECT_TRUE(gameplay->IsGameActive);
}

TEST_F(AreaLanding, ANeutralTenCostsTenUnitsAndCountsTenKills)
{
    // 10 - 9 = 1 leaves the area neutral; the tenth unit takes it to 0 and captures it. Neutral
    // units count as kills too.
    Arrive(neutral, 1, player, 9);
    EXPECT_EQ(neutral->GroupID, 0);
    Arrive(neutral, 1, player);
    EXPECT_EQ(neutral->GroupID, 1);
    EXPECT_EQ(neutral->UnitsCount, 0);
    EXPECT_EQ(neutral->MaxUnitsCount, 50);
    EXPECT_EQ(Progress::game().KilledEnemyUnits, 10.0);
    EXPECT_EQ(captures, std::vector<int>{1});
}

TEST_F(AreaLanding, ASendingAreaCanGoNegativeAndIsTakenAtOnce)
{
    // The first wave of five leaves with the order itself, and 5 are left. Four hits make that 1,
    // yet the next wave still takes five: 1 - 5 = -4.
    player->SendUnitsToArea(neutral);
    ASSERT_EQ(player->UnitsCount, 5);
    Arrive(player, 2, enemy, 4);
    EXPECT_EQ(player->UnitsCount, 1);

    Run(0.26f);
    EXPECT_EQ(player->UnitsCount, -4) << "the whole wave leaves on one count test";

    // Below zero a single landing captures. The count goes from -4 to -3 and is not reset to 0, so
    // the new owner starts in debt.
    Arrive(player, 2, enemy);
    EXPECT_EQ(player->GroupID, 2);
    EXPECT_EQ(player->UnitsCount, -3);
    EXPECT_FALSE(player->IsSennding);
}

TEST_F(AreaLanding, ACaptureDuringASendStopsItAndTheAreaProducesForItsNewOwner)
{
    // The order's first wave leaves 15 - 5 = 10, so ten landings bring the count to exactly 0.
    player->UnitsCount = 15;
    player->SendUnitsToArea(neutral);
    Arrive(player, 2, enemy, 10);
    EXPECT_EQ(player->GroupID, 2);
    EXPECT_FALSE(player->IsSennding);
    EXPECT_TRUE(player->IsAutoGanerate);
    const std::size_t walking = gameplay->Units.size();
    // Long enough for another wave, had the send gone on, and for one second's production: 0 + 1 =
    // 1.
    Run(1.1f);
    EXPECT_EQ(gameplay->Units.size(), walking) << "no further wave";
    EXPECT_EQ(player->UnitsCount, 1);
    EXPECT_EQ(player->MaxUnitsCount, 50);
}

TEST_F(AreaLanding, AboveTheCapNothingIsProducedAndAHitPausesProduction)
{
    // Landings may pass the cap of 50, and the surplus is neither trimmed nor added to.
    second->UnitsCount = 50;
    Arrive(second, 1, player, 3);
    EXPECT_EQ(second->UnitsCount, 53);
    Run(3.0f);
    EXPECT_EQ(second->UnitsCount, 53);

    // A hit pauses production until the free-running second next comes round.
    Arrive(enemy, 1, player);
    EXPECT_FALSE(enemy->IsAutoGanerate);
    // Just over a second, so the next production tick falls inside it wherever the hit came in the
    // cycle.
    Run(1.02f);
    EXPECT_TRUE(enemy->IsAutoGanerate);
}

TEST_F(AreaLanding, LandingsAfterTheBattleOrOnAnInactiveAreaDoNothing)
{
    // A landing that counted would leave 9.
    gameplay->IsGameActive = false;
    Arrive(neutral, 1, player);
    EXPECT_EQ(neutral->UnitsCount, 10);
    gameplay->IsGameActive = true;
    neutral->Activate(false);
    Arrive(neutral, 1, player);
    EXPECT_EQ(neutral->UnitsCount, 10);
}

}
