#include "support/BattleFixture.h"

#include "battle/Area.h"
#include "battle/BattleForecast.h"
#include "battle/GameplayManager.h"
#include "battle/Unit.h"

namespace {

class BattleForecastTest : public BattleFixture {
protected:
    Area* player = nullptr;
    Area* enemy = nullptr;
    Area* neutral = nullptr;

    void SetUp() override
    {
        const std::vector<Area*> areas = BuildLevel({{{0, 0}, 1}, {{10, 0}, 2}, {{0, 10}, 0}});
        player = areas[0];
        enemy = areas[1];
        neutral = areas[2];
        StartBattle();
    }

    // Units of a group standing `distance` short of the target, walking there.
    void Approach(Area* target, int group, Area* source, float distance, int count)
    {
        const glm::vec3 at = target->transform().position() + glm::vec3(0, -distance, 0);
        for (int i = 0; i < count; ++i)
            PlaceUnit(group, at, source, target);
    }

    BattleForecast Forecast() const { return BattleForecast(gameplay->Areas, gameplay->Units.List()); }
};

TEST_F(BattleForecastTest, OwnedAreasProduceUpToTheirCapAndNeutralOnesStayAtTen)
{
    player->UnitsCount = 45;
    const BattleForecast forecast = Forecast();
    EXPECT_EQ(forecast.At(player, 3.5f).count, 48);
    EXPECT_EQ(forecast.At(player, 60.0f).count, 50);
    EXPECT_EQ(forecast.At(enemy, 7.5f).count, 17);
    EXPECT_EQ(forecast.At(neutral, 60.0f).count, 10);
    EXPECT_EQ(forecast.At(neutral, 60.0f).owner, 0);
}

TEST_F(BattleForecastTest, UnitsOnTheWayLandSoonestFirstAndTheOneThatReachesZeroTakesTheArea)
{
    Approach(neutral, 2, enemy, 2.0f, 6); // lands after 2.3 s
    Approach(neutral, 1, player, 4.0f, 7); // lands after 4.6 s
    const BattleForecast forecast = Forecast();
    ASSERT_EQ(forecast.ArrivalsAt(neutral).size(), 13u);
    EXPECT_EQ(forecast.ArrivalsAt(neutral).front().group, 2);

    const BattleForecast::Outlook between = forecast.At(neutral, 3.0f);
    EXPECT_EQ(between.owner, 0);
    EXPECT_EQ(between.count, 4) << "six enemies leave four, and the hits hold its making back for a while";
    EXPECT_EQ(forecast.At(neutral, 4.5f).count, 5) << "then it grows back towards ten";
    const BattleForecast::Outlook after = forecast.At(neutral, 4.7f);
    EXPECT_EQ(after.owner, 1) << "five player units bring it to zero, the other two stay";
    EXPECT_EQ(after.count, 2);
    // An order that lands first takes the area, and the enemy units that follow take it from it.
    const BattleForecast::Arrival order{1.0f, 1, 11};
    EXPECT_EQ(forecast.At(neutral, 1.5f, order).owner, 1);
    EXPECT_EQ(forecast.At(neutral, 1.5f, order).count, 2) << "one left, and one made on the area's running timer";
    EXPECT_EQ(forecast.At(neutral, 3.0f, order).owner, 2);
}

TEST_F(BattleForecastTest, ASendingAreaIsEmptyAndTheRestOfItsGarrisonFollowsItsFirstWave)
{
    enemy->UnitsCount = 12;
    enemy->SendUnitsToArea(player);
    ASSERT_TRUE(enemy->IsSennding);
    const BattleForecast forecast = Forecast();
    EXPECT_EQ(forecast.At(enemy, 0.0f).count, 0);
    int landing = 0;
    for (const BattleForecast::Arrival& arrival : forecast.ArrivalsAt(player))
        landing += arrival.group == 2 ? arrival.units : 0;
    EXPECT_EQ(landing, 12);
    // Ten units and about eleven seconds of production hold off twelve.
    EXPECT_EQ(forecast.At(player, 13.0f).owner, 1);
}

}
