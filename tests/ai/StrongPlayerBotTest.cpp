/*
 * Checks where the player-side bot sends units in three small battles. Start builds the areas and
 * starts the battle before it adds the bot, so the bot begins on a running board. Each test then
 * sets the garrisons by hand, runs 0.3 seconds and reads the decision from the destinations of the
 * group 1 units on the road.
 */
#include "support/BattleFixture.h"

#include "ai/StrongPlayerBot.h"
#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/Unit.h"

#include <set>

namespace {

class StrongPlayerBotTest : public BattleFixture {
protected:
    StrongPlayerBot* bot = nullptr;

    std::vector<Area*> Start(const std::vector<AreaPlacement>& specs)
    {
        std::vector<Area*> areas = BuildLevel(specs);
        StartBattle();
        bot = world.CreateGameObject("PlayerBot")->AddComponent<StrongPlayerBot>();
        return areas;
    }

    // Where the player's units now on the road are going.
    std::set<const Area*> PlayerTargets() const
    {
        // A set folds a whole wave into one entry, so equality with a one-area set shows both that
        // units left and that none went elsewhere.
        std::set<const Area*> targets;
        for (const Unit* unit : gameplay->Units)
            if (unit->GroupID == 1)
                targets.insert(unit->AreaDestination);
        return targets;
    }
};

TEST_F(StrongPlayerBotTest, HelpsAnAreaThatTheUnitsOnTheirWayWouldTake)
{
    const std::vector<Area*> areas = Start({{{0, 0}, 1}, {{0, -4}, 1}, {{12, 0}, 2}});
    areas[0]->UnitsCount = 5;
    areas[1]->UnitsCount = 30;
    // Twenty enemy units two seconds out: five defenders and two seconds of production do not hold.
    for (int i = 0; i < 20; ++i)
        PlaceUnit(2, {2, 0, 0}, areas[2], areas[0]);
    Run(0.3f);
    EXPECT_TRUE(areas[1]->IsSennding);
    EXPECT_EQ(PlayerTargets(), std::set<const Area*>{areas[0]});
}

TEST_F(StrongPlayerBotTest, TakesTheEnemyAreaThatHasJustEmptiedItself)
{
    // The enemy area and the neutral one both lie 5 units from the player's, so distance favours
    // neither.
    const std::vector<Area*> areas = Start({{{0, 0}, 1}, {{0, 5}, 2}, {{-5, 0}, 0}, {{20, 20}, 3}});
    areas[0]->UnitsCount = 8;
    areas[1]->UnitsCount = 30;
    areas[1]->SendUnitsToArea(areas[3]);
    Run(0.3f);
    EXPECT_EQ(PlayerTargets(), std::set<const Area*>{areas[1]}) << "not the neutral ten it cannot take";
}

TEST_F(StrongPlayerBotTest, JoinsAreasForATargetNoneCanTakeAlone)
{
    // Neither 25 can beat 40, but together they bring 50.
    const std::vector<Area*> areas = Start({{{-3, 0}, 1}, {{3, 0}, 1}, {{0, 6}, 2}});
    areas[0]->UnitsCount = 25;
    areas[1]->UnitsCount = 25;
    areas[2]->UnitsCount = 40;
    Run(0.3f);
    EXPECT_TRUE(areas[0]->IsSennding);
    EXPECT_TRUE(areas[1]->IsSennding);
    EXPECT_EQ(PlayerTargets(), std::set<const Area*>{areas[2]});
}

}
