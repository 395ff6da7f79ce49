/*
 * Follows units from leaving an area until they land or die in the field. Each test starts in a
 * running battle and gets its units in one of two ways: SendUnitsToArea makes them walk the whole
 * path, while PlaceUnit sets one down at a chosen point so that the next update decides a fight.
 * Either way they stand in the manager's walking list, and leaving that list means a unit has
 * landed or fallen. Its object lives on in the pool, which is why tests may still look at it.
 */
#include "support/BattleFixture.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/Unit.h"
#include "battle/UnitsManager.h"
#include "heroes/Perk.h"
#include "progress/Progress.h"

#include <set>

namespace {

class UnitWalk : public BattleFixture {
protected:
    Area* left = nullptr;
    Area* right = nullptr;
    Area* far = nullptr;

    void SetUp() override
    {
        // The left and right areas are 10 units apart, the path length that the walking times
        // below are worked out from.
        const std::vector<Area*> areas = BuildLevel({{{0, 0}, 1}, {{10, 0}, 2}, {{0, 20}, 2}});
        left = areas[0];
        right = areas[1];
        far = areas[2];
        StartBattle();
    }

    // Game seconds until the walking list is empty.
    float TimeUntilAllLanded(float limit)
    {
        float elapsed = 0.0f;
        // Units killed on the way leave the list too, so this also ends when nobody lands. The
        // limit keeps a unit that never arrives from hanging the test; the time returned is then
        // far above what callers expect.
        while (!gameplay->Units.empty() && elapsed < limit) {
            world.Step(Dt);
            elapsed += Dt;
        }
        return elapsed;
    }
};

TEST_F(UnitWalk, WalkTimeIsPathLengthTimesSecondsPerUnitOverTheSpeedFactor)
{
    struct Case {
        float moveSpeedPerk;
        float seconds;
    };
    // 2 + 6 + 2 world units at 1.15 s each; a 50 % MoveSpeed perk walks 1.5 times as fast.
    for (const Case& c : {Case{0.0f, 11.5f}, Case{50.0f, 11.5f / 1.5f}}) {
        // Each case needs a fresh battle, as the unit that landed in the previous one has changed
        // the board.
        StartBattle();
        // Clears whatever the chosen hero brings along, so the perk under test is the only
        // influence on speed.
        gameplay->Roster.PlayerAbilitiesData = {};
        if (c.moveSpeedPerk > 0.0f) {
            gameplay->Roster.PlayerAbilitiesData.Perks = {Perk::MoveSpeed};
            gameplay->Roster.PlayerAbilitiesData.MoveSpeed = c.moveSpeedPerk;
        }
        left->UnitsCount = 1;
        left->SendUnitsToArea(right);
        // Time advances in whole frames, hence the margin of four frames either way. With the
        // perk, 11.5 / 1.5 is about 7.67 s.
        EXPECT_NEAR(TimeUntilAllLanded(20.0f), c.seconds, 4 * Dt) << "perk " << c.moveSpeedPerk;
    }
}

TEST_F(UnitWalk, OpposingStreamsOfFiveAnnihilate)
{
    left->UnitsCount = 5;
    right->UnitsCount = 5;
    left->SendUnitsToArea(right);
    right->SendUnitsToArea(left);
    const float elapsed = TimeUntilAllLanded(20.0f);
    // A full crossing takes about 11.5 s, so an empty list before 8 s means the units died in the
    // field and did not land. Of the ten dead, only the five enemies count as kills.
    EXPECT_LT(elapsed, 8.0f) << "they meet half way";
    EXPECT_EQ(Progress::game().KilledEnemyUnits, 5.0);
    EXPECT_EQ(left->GroupID, 1);
    EXPECT_EQ(right->GroupID, 2);
    EXPECT_TRUE(gameplay->IsGameActive);
}

TEST_F(UnitWalk, AShieldAbsorbsOneEncounter)
{
    Unit* shielded = PlaceUnit(1, {3, 3, 0}, left);
    shielded->SetShield(true);
    Unit* plain = PlaceUnit(2, {3.1f, 3, 0}, right);
    // The shield is spent in place of its bearer's life, while the unshielded opponent dies and
    // still counts as a kill.
    world.Step(Dt);
    EXPECT_FALSE(shielded->IsShielded);
    EXPECT_FALSE(shielded->ObjShield->activeSelf());
    EXPECT_TRUE(shielded->gameObject->activeSelf());
    EXPECT_FALSE(plain->gameObject->activeSelf());
    EXPECT_EQ(gameplay->Units.List(), std::vector<Unit*>{shielded});
    EXPECT_EQ(Progress::game().KilledEnemyUnits, 1.0);
}

TEST_F(UnitWalk, TwoShieldsBreakTogetherAndTheUnitsMeetAgainNextFrame)
{
    Unit* a = PlaceUnit(1, {3, 3, 0}, left);
    Unit* b = PlaceUnit(2, {3.1f, 3, 0}, right);
    a->SetShield(true);
    b->SetShield(true);
    // The first frame costs both shields and no lives. The units are still within reach of each
    // other, so the second frame kills both.
    world.Step(Dt);
    EXPECT_FALSE(a->IsShielded);
    EXPECT_FALSE(b->IsShielded);
    EXPECT_EQ(gameplay->Units.size(), 2u);
    world.Step(Dt);
    EXPECT_TRUE(gameplay->Units.empty());
    EXPECT_FALSE(a->gameObject->activeSelf());
    EXPECT_FALSE(b->gameObject->activeSelf());
}

TEST_F(UnitWalk, OnlyTheFirstOpponentInListOrderIsFought)
{
    Unit* mine = PlaceUnit(1, {3, 3, 0}, left);
    Unit* first = PlaceUnit(2, {3.1f, 3, 0}, right);
    Unit* second = PlaceUnit(3, {3, 3.1f, 0}, far);
    Unit* ally = PlaceUnit(1, {3, 3, 0}, left);
    // Updates this unit alone. In a full frame the ally, standing on the same spot, would go on to
    // fight the second opponent and hide what is tested.
    mine->Update();
    EXPECT_FALSE(mine->gameObject->activeSelf());
    EXPECT_FALSE(first->gameObject->activeSelf());
    EXPECT_TRUE(second->gameObject->activeSelf());
    EXPECT_TRUE(ally->gameObject->activeSelf());
}

// A search turns most units away by the spread of the other groups; one just inside the fight
// distance of that spread's edge must still be met, whichever side, and groups outside the
// group table are told apart as well.
TEST_F(UnitWalk, AFoeJustWithinReachOfAGroupsEdgeIsMet)
{
    struct Case {
        const char* where;
        int group;
        int foeGroup;
        glm::vec3 foe;
        bool met;
    };
    // The three units placed below span x from 0 to 4 and y from 5 to 7. Reach lies at about 0.2:
    // a foe 0.19 away is met, one 0.21 away is not. The diagonal rows are measured from the unit
    // at (4, 6): 0.13 each way is about 0.18 and meets, 0.15 each way is about 0.21 and does not.
    const Case cases[] = {
        {"right of the spread", 1, 2, {4.19f, 6, 0}, true},
        {"beyond reach on the right", 1, 2, {4.21f, 6, 0}, false},
        {"left of the spread", 1, 2, {-0.19f, 7, 0}, true},
        {"below the spread", 1, 2, {2, 4.81f, 0}, true},
        {"above the spread", 1, 2, {0, 7.19f, 0}, true},
        {"off a corner, within reach", 1, 2, {4.13f, 6.13f, 0}, true},
        {"off a corner, beyond reach", 1, 2, {4.15f, 6.15f, 0}, false},
        {"groups outside the table", 8, 9, {4.1f, 6, 0}, true},
        {"its own group outside the table", 8, 8, {4.1f, 6, 0}, false},
    };
    for (const Case& c : cases) {
        // Empties the walking list between cases; the counts below rely on it.
        StartBattle();
        for (glm::vec3 at : {glm::vec3{2, 5, 0}, glm::vec3{4, 6, 0}, glm::vec3{0, 7, 0}})
            PlaceUnit(c.group, at, left);
        Unit* foe = PlaceUnit(c.foeGroup, c.foe, right);
        world.Step(Dt);
        EXPECT_EQ(!foe->gameObject->activeSelf(), c.met) << c.where;
        // Three units and a foe make four; a fight removes one from each side and leaves two.
        EXPECT_EQ(gameplay->Units.size(), c.met ? 2u : 4u) << c.where;
    }
}

TEST_F(UnitWalk, ALandedOrKilledUnitGoesBackToThePool)
{
    left->UnitsCount = 1;
    left->SendUnitsToArea(right);
    Unit* unit = gameplay->Units.front();
    TimeUntilAllLanded(20.0f);
    EXPECT_FALSE(unit->gameObject->activeSelf());
    EXPECT_EQ(unit->gameObject->parent()->name, "Storage_Unit");
}

TEST_F(UnitWalk, EachGroupWearsAHeroOfItsOwnAndThePlayerWearsTheChosenOne)
{
    Progress::game().CurrentCharacterID = "Elf_King";
    UnitsManager* units = UnitsManager::Instance();
    // The chosen hero is read at this point, so it has to be set first. The result is indexed by
    // group: nothing for neutral, then the player, then five other groups.
    units->GenerateUnitsForLevel();
    ASSERT_EQ(units->UnitsLevelData.size(), 7u);
    EXPECT_EQ(units->UnitsLevelData[0], nullptr);
    EXPECT_EQ(units->UnitsLevelData[1]->ID, "Elf_King");
    // Skips neutral's null entry; a hero given to two groups would shrink the set below six.
    std::set<const UnitsManager::UnitData*> distinct(units->UnitsLevelData.begin() + 1, units->UnitsLevelData.end());
    EXPECT_EQ(distinct.size(), 6u);

    // With too few heroes to choose from, the search gives up without repeating one.
    units->UnitsData.resize(3);
    units->GenerateUnitsForLevel();
    // Neutral's empty entry, the player's hero (not among the three, so empty too), the three.
    EXPECT_EQ(units->UnitsLevelData.size(), 5u);
}

}
