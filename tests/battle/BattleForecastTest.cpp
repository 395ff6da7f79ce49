#include "support/BattleFixture.h"

#include "battle/Area.h"
#include "battle/BattleForecast.h"
#include "battle/GameplayManager.h"
#include "battle/Unit.h"
#include "progress/Progress.h"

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

// The reckoning against the game itself, frame by frame: a player send takes a neutral area and
// an enemy one hits it afterwards, while the player's making runs faster than the others'.
class BattleForecastTimeline : public BattleFixture {
protected:
    void TearDown() override { Progress::game().UpgradeSpawn = 0; }
};

TEST_F(BattleForecastTimeline, EveryFrameHoldsWhatTheForecastSaid)
{
    Progress::game().UpgradeSpawn = 5;
    const std::vector<Area*> areas = BuildLevel({{{0, 0}, 1}, {{10, 0}, 2}, {{0, 10}, 0}});
    StartBattle();
    Area* target = areas[2];
    areas[0]->UnitsCount = 12;
    areas[1]->UnitsCount = 6;
    target->UnitsCount = 3;
    areas[0]->SendUnitsToArea(target);
    areas[1]->SendUnitsToArea(target);
    // Until both garrisons are on the road, which the forecast reads unit by unit.
    while (areas[0]->IsSennding || areas[1]->IsSennding)
        world.Step(Dt);
    const BattleForecast forecast(gameplay->Areas, gameplay->Units.List(), target);
    ASSERT_EQ(forecast.ArrivalsAt(target).size(), 18u);
    // Read from the board as it is now, before any frame runs.
    // Until two seconds after the last landing.
    const int frames = static_cast<int>((forecast.ArrivalsAt(target).back().seconds + 2.0f) / Dt);
    std::vector<BattleForecast::Outlook> said;
    for (int frame = 1; frame <= frames; ++frame)
        said.push_back(forecast.At(target, static_cast<float>(frame) * Dt));
    bool taken = false, hit = false;
    for (int frame = 1; frame <= frames; ++frame) {
        world.Step(Dt);
        ASSERT_EQ(said[frame - 1].owner, target->GroupID) << "frame " << frame;
        ASSERT_EQ(said[frame - 1].count, target->UnitsCount) << "frame " << frame;
        taken = taken || target->GroupID == 1;
        hit = hit || (taken && !target->IsAutoGanerate);
    }
    EXPECT_TRUE(taken && hit) << "the fixture must take the area and then hit it";
}

}
