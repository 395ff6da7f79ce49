/*
 * Runs AIController through one decision and checks where the units go and that the next wait is
 * redrawn between 10 and 20 seconds.
 */
#include "support/BattleFixture.h"

#include "ai/AIController.h"
#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/Unit.h"

#include <algorithm>

namespace {

using SimpleAIControllerTest = BattleFixture;

TEST_F(SimpleAIControllerTest, EveryOwnAreaEmptiesIntoItsNearestForeignArea)
{
    // The neutral area is about 3.6 from both own areas and the group 1 area at least 9, so both
    // pick the neutral one.
    std::vector<Area*> areas = BuildLevel({{{0, 0}, 2}, {{0, 4}, 2}, {{3, 2}, 0}, {{-9, 0}, 1}});
    StartBattle();
    auto* controller = world.CreateGameObject("SimpleAI")->AddComponent<AI::AIController>();
    controller->WaitTime = 0.5f;
    // Just past the wait of 0.5, so only the first waves are out: five units from each of two
    // areas.
    Run(0.52f);
    EXPECT_GE(controller->WaitTime, 10.0f);
    EXPECT_LT(controller->WaitTime, 20.0f);
    EXPECT_TRUE(areas[0]->IsSennding);
    EXPECT_TRUE(areas[1]->IsSennding);
    const auto& walking = gameplay->Units;
    EXPECT_EQ(walking.size(), 10u);
    EXPECT_TRUE(
        std::all_of(walking.begin(), walking.end(), [&](const Unit* u) { return u->AreaDestination == areas[2]; }));
    EXPECT_EQ(controller->myAreas, (std::vector<Area*>{areas[0], areas[1]}));
}

}
