/*
 * Checks how an area sends its garrison. The fixture builds a player area, an enemy area and a
 * neutral one and starts a battle. Each test then orders a send, which launches the first wave
 * within the call itself, and lets Run step the world so that later waves leave. Results are read
 * from the areas' counts and the battle's list of walking units.
 */
#include "support/BattleFixture.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/Unit.h"
#include "heroes/Perk.h"

#include <cmath>

namespace {

class AreaSending : public BattleFixture {
protected:
    Area* source = nullptr;
    Area* target = nullptr;
    Area* other = nullptr;

    void SetUp() override
    {
        const std::vector<Area*> areas = BuildLevel({{{0, 0}, 1}, {{10, 0}, 2}, {{0, 10}, 0}});
        source = areas[0];
        target = areas[1];
        other = areas[2];
        StartBattle();
    }

    // Lane of a unit just launched from the source towards a target on its right, in degrees.
    float Lane(const Unit* unit) const
    {
        // The angle is taken from the world's x axis, not from the line to the target, so it
        // equals the lane only for a target straight to the right, as `target` is.
        const glm::vec3 d = unit->transform().position() - source->transform().position();
        return std::atan2(d.y, d.x) * 57.29578f;
    }

    // Replaces whatever perk was set before: the lists hold one entry and the flat fields of the
    // other perks go to zero. Both forms must agree.
    void GivePlayerPerk(Perk perk, float value)
    {
        UnitDataDetails& stats = gameplay->Roster.PlayerAbilitiesData;
        stats.Perks = {perk};
        stats.Values = {value};
        stats.DoubleUnit = perk == Perk::DoubleUnit ? value : 0.0f;
        stats.MoveSpeed = perk == Perk::MoveSpeed ? value : 0.0f;
        stats.Shield = perk == Perk::Shield ? value : 0.0f;
    }
};

TEST_F(AreaSending, TenUnitsLeaveInTwoWavesAndProductionResumes)
{
    source->SendUnitsToArea(target);
    EXPECT_EQ(source->UnitsCount, 5);
    EXPECT_EQ(gameplay->Units.size(), 5u);
    EXPECT_TRUE(source->IsSennding);

    Run(0.2f);
    EXPECT_EQ(source->UnitsCount, 5) << "the next wave waits 0.25 s";
    Run(0.06f);
    EXPECT_EQ(source->UnitsCount, 0);
    EXPECT_EQ(gameplay->Units.size(), 10u);
    EXPECT_TRUE(source->IsSennding);

    Run(0.26f);
    EXPECT_FALSE(source->IsSennding) << "the routine ends one wave interval after the last wave";
    EXPECT_TRUE(source->IsAutoGanerate);
    Run(1.02f);
    EXPECT_EQ(source->UnitsCount, 1) << "production resumes";
}

TEST_F(AreaSending, WavesUseTheLaneTableInLaunchOrder)
{
    // Seven units make a wave of five, then one of two. The last two angles show that a short wave
    // has lanes of its own, -16 and 16.
    source->UnitsCount = 7;
    source->SendUnitsToArea(target);
    Run(0.26f);
    ASSERT_EQ(gameplay->Units.size(), 7u);
    const float expected[] = {0, -19, -38, 19, 38, -16, 16};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(Lane(gameplay->Units.List()[i]), expected[i], 0.5f) << "unit " << i;
    EXPECT_EQ(source->UnitsCount, 0);
}

TEST_F(AreaSending, ExtraUnitsOnlyLeaveWithTheLastOwnUnits)
{
    struct Case {
        int garrison;
        std::size_t sent;
    };
    // With a certain extra for every unit: 10 own units fill two waves and the third finds the
    // area empty; 7 own units leave 5, then 2 with 3 extras, and the rest never leave.
    for (const Case& c : {Case{10, 10}, Case{7, 10}}) {
        // Each case needs an empty road: both expect 10 units, and leftovers of the first would
        // make 20.
        StartBattle();
        GivePlayerPerk(Perk::DoubleUnit, 100.0f);
        source->UnitsCount = c.garrison;
        source->SendUnitsToArea(target);
        // Long enough for waves at 0.25 s intervals, yet too short for the resumed production,
        // about a second per unit, to lift the count above 0.
        Run(1.0f);
        EXPECT_EQ(gameplay->Units.size(), c.sent) << c.garrison << " units";
        EXPECT_FALSE(source->IsSennding);
        EXPECT_EQ(source->UnitsCount, 0);
    }
}

TEST_F(AreaSending, ShieldPerkShieldsUnitsAndPooledUnitsComeBackUnshielded)
{
    GivePlayerPerk(Perk::Shield, 100.0f);
    source->UnitsCount = 3;
    source->SendUnitsToArea(other);
    ASSERT_EQ(gameplay->Units.size(), 3u);
    for (const Unit* unit : gameplay->Units)
        EXPECT_TRUE(unit->IsShielded);

    // The same pooled objects, now sent by a group without a hero.
    Run(14.0f);
    // The units must be back in the pool before the next send can take them out again.
    ASSERT_TRUE(gameplay->Units.empty());
    target->UnitsCount = 3;
    target->SendUnitsToArea(other);
    for (const Unit* unit : gameplay->Units) {
        EXPECT_FALSE(unit->IsShielded);
        EXPECT_FALSE(unit->ObjShield->activeSelf());
    }
}

TEST_F(AreaSending, ASecondOrderCancelsTheRestOfTheFirst)
{
    source->UnitsCount = 15;
    source->SendUnitsToArea(target);
    source->SendUnitsToArea(other);
    // The first order gets away one wave, 15 to 10. The second launches five at once and five 0.25
    // s later.
    Run(0.6f);
    int toTarget = 0;
    int toOther = 0;
    for (const Unit* unit : gameplay->Units) {
        toTarget += unit->AreaDestination == target;
        toOther += unit->AreaDestination == other;
    }
    EXPECT_EQ(toTarget, 5);
    EXPECT_EQ(toOther, 10);
}

TEST_F(AreaSending, NothingLeavesWhileTheBattleIsNotRunning)
{
    gameplay->IsGameActive = false;
    source->SendUnitsToArea(target);
    // No frame has to run first, since a send that was accepted would have launched its first wave
    // already.
    EXPECT_TRUE(gameplay->Units.empty());
    EXPECT_EQ(source->UnitsCount, 10);
}

}
