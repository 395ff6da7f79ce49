/*
 * Plays a battle from the keyboard and checks the ring, the picked area and the arrow that
 * previews an order. One press picks the own area under the ring, the arrow keys carry the ring to
 * a target, and a press there sends the units. A pick can also end with nothing sent: by a second
 * press on the same area, by CancelPick, by losing the area or by using the pointer.
 */
#include "support/BattleFixture.h"

#include "battle/Area.h"
#include "battle/AreaCursor.h"
#include "battle/Arrow.h"
#include "battle/GameplayManager.h"
#include "battle/Unit.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace {

// Two areas of the player's at the left, an enemy's and a neutral one to the right:
//     own (0, 4)
//     own (0, 0)    enemy (4, 0)    neutral (8, 1)
class AreaCursorTest : public BattleFixture {
protected:
    std::vector<Area*> areas;
    AreaCursor* cursor = nullptr;
    Arrow* arrow = nullptr;

    void SetUp() override
    {
        // Indices 0 and 2 are the player's, 1 is the enemy's and 3 the neutral one. Tab goes
        // through the own areas in this order, not by position.
        areas = BuildLevel({{{0, 0}, 1}, {{4, 0}, 2}, {{0, 4}, 1}, {{8, 1}, 0}});
        cursor = AreaCursor::Instance();
        arrow = Arrow::Instance();
        StartBattle();
        // Cleared so that finding it true later shows that an order went out.
        gameplay->IsPlayerMoved = false;
    }

    // Down and up fall in separate steps, so each press is seen and released before the next key.
    // One call costs two steps of battle time.
    void Key(KeyCode key)
    {
        Input::SimulateKeyDown(key);
        world.Step(Dt);
        Input::SimulateKeyUp(key);
        world.Step(Dt);
    }

    // The position alone would not do, since a hidden ring has one too.
    bool RingOn(const Area* area) const
    {
        return cursor->Ring->gameObject->activeInHierarchy() &&
               cursor->Ring->transform().position() == area->transform().position();
    }
};

TEST_F(AreaCursorTest, PickAnOwnAreaMoveToATargetAndSendAsADragWould)
{
    EXPECT_FALSE(cursor->Ring->gameObject->activeInHierarchy()) << "nothing shows before a key";
    Key(KeyCode::Right);
    EXPECT_TRUE(RingOn(areas[0])) << "the first key shows the ring on the player's first area";

    Key(KeyCode::Return);
    EXPECT_EQ(cursor->Picked, areas[0]);
    EXPECT_FALSE(arrow->ArrowHead->activeSelf()) << "no arrow while the ring is on the picked area";

    Key(KeyCode::Right);
    EXPECT_TRUE(RingOn(areas[1]));
    EXPECT_TRUE(arrow->ArrowHead->activeSelf());
    EXPECT_EQ(arrow->ArrowHead->transform.position(), areas[1]->transform().position());
    EXPECT_TRUE(arrow->ObjCircleTower->activeSelf());
    EXPECT_TRUE(arrow->TextForecast->gameObject->activeSelf());
    EXPECT_FALSE(arrow->TextForecast->text.empty());
    EXPECT_TRUE(gameplay->Units.empty()) << "moving the ring sends nothing";

    Key(KeyCode::Space);
    // Units leave over the steps after the order, so the battle needs time before they can be
    // counted.
    Run(0.5f);
    EXPECT_EQ(cursor->Picked, nullptr);
    EXPECT_FALSE(arrow->ArrowHead->activeSelf());
    EXPECT_GT(SentTo(areas[1]), 0) << "the garrison leaves";
    EXPECT_TRUE(gameplay->IsPlayerMoved);
    EXPECT_TRUE(RingOn(areas[1])) << "the ring stays on the target";
}

TEST_F(AreaCursorTest, TabStepsOverOwnAreasAndAPickIsLetGoByItsOwnAreaOrEscape)
{
    // Tab only brings up the ring, on area 0; the two Rights then pass the enemy at x = 4 and
    // reach the neutral area at x = 8.
    Key(KeyCode::Tab);
    Key(KeyCode::Right);
    Key(KeyCode::Right);
    ASSERT_TRUE(RingOn(areas[3]));
    Key(KeyCode::Return);
    EXPECT_EQ(cursor->Picked, nullptr) << "a foreign area cannot be picked";

    Key(KeyCode::Tab);
    EXPECT_TRUE(RingOn(areas[0])) << "from a foreign area Tab goes to the first own one";
    Key(KeyCode::Tab);
    EXPECT_TRUE(RingOn(areas[2]));
    Key(KeyCode::Tab);
    EXPECT_TRUE(RingOn(areas[0])) << "and round";
    // Held down around the whole Tab press, so Shift is still down in the step that sees Tab.
    Input::SimulateKeyDown(KeyCode::LeftShift);
    Key(KeyCode::Tab);
    Input::SimulateKeyUp(KeyCode::LeftShift);
    EXPECT_TRUE(RingOn(areas[2])) << "Shift+Tab goes back";

    Key(KeyCode::Return);
    Key(KeyCode::Return);
    EXPECT_EQ(cursor->Picked, nullptr) << "the picked area's own press lets it go";
    Key(KeyCode::Return);
    Key(KeyCode::Down);
    ASSERT_TRUE(arrow->ArrowHead->activeSelf());
    EXPECT_TRUE(cursor->CancelPick());
    EXPECT_FALSE(cursor->CancelPick()) << "nothing left to let go";
    world.Step(Dt);
    EXPECT_FALSE(arrow->ArrowHead->activeSelf());
    // Half a second is enough for a sent order to show units, as in the test above, so an empty
    // list means nothing went out.
    Run(0.5f);
    EXPECT_TRUE(gameplay->Units.empty());
    EXPECT_FALSE(gameplay->IsPlayerMoved);
}

TEST_F(AreaCursorTest, APickEndsWhenItsAreaFallsOrThePointerTakesOver)
{
    // The first Return only shows the ring; the second picks the area under it.
    Key(KeyCode::Return);
    Key(KeyCode::Return);
    Key(KeyCode::Right);
    ASSERT_EQ(cursor->Picked, areas[0]);
    Arrive(areas[0], 2, areas[1], 10);
    ASSERT_EQ(areas[0]->GroupID, 2);
    // The area falls between steps; the cursor lets go of it in the next one.
    world.Step(Dt);
    EXPECT_EQ(cursor->Picked, nullptr) << "a lost area cannot send";
    EXPECT_FALSE(arrow->ArrowHead->activeSelf());
    Key(KeyCode::Return);
    EXPECT_EQ(cursor->Picked, nullptr);

    // With area 0 lost, area 2 is the only own area left for Tab to find.
    Key(KeyCode::Tab);
    Key(KeyCode::Return);
    ASSERT_EQ(cursor->Picked, areas[2]);
    Input::SimulatePointerDown({1, 1});
    world.Step(Dt);
    Input::SimulatePointerUp({1, 1});
    world.Step(Dt);
    EXPECT_EQ(cursor->Picked, nullptr);
    EXPECT_FALSE(cursor->Ring->gameObject->activeInHierarchy()) << "a mouse player sees no ring";
    Run(0.5f);
    EXPECT_TRUE(gameplay->Units.empty());
}

}
