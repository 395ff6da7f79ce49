/*
 * Plays drags through simulated pointer input, from the press on an area to the release that may
 * send its garrison. World positions are turned into screen points, and each press, move or
 * release is followed by one frame in which the areas and the arrow react. The tests then read the
 * drag state, the arrow and the units sent.
 */
#include "support/BattleFixture.h"

#include "battle/Area.h"
#include "battle/Arrow.h"
#include "battle/GameplayManager.h"
#include "battle/Unit.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace {

class Drag : public BattleFixture {
protected:
    std::vector<Area*> areas;
    Arrow* arrow = nullptr;

    void SetUp() override
    {
        areas = BuildLevel({{{0, 0}, 1}, {{4, 0}, 2}, {{0, 4}, 1}});
        arrow = Arrow::Instance();
        StartBattle();
        // Cleared so that the flag can later show whether a drag gave an order.
        gameplay->IsPlayerMoved = false;
    }

    glm::vec2 ScreenOf(glm::vec2 world) const
    {
        return glm::vec2(gameplay->GameCamera->WorldToScreenPoint({world, 0.0f}));
    }

    void Press(glm::vec2 at)
    {
        Input::SimulatePointerDown(ScreenOf(at));
        world.Step(Dt);
    }
    void Move(glm::vec2 to)
    {
        Input::SimulatePointerMove(ScreenOf(to));
        world.Step(Dt);
    }
    void Release(glm::vec2 at)
    {
        Input::SimulatePointerUp(ScreenOf(at));
        world.Step(Dt);
    }
};

TEST_F(Drag, PressDragAndReleaseOnAnotherAreaSendsTheGarrison)
{
    Press({0, 0});
    EXPECT_TRUE(areas[0]->isDrag);
    EXPECT_TRUE(arrow->ArrowHead->activeSelf());

    // Off the area's centre on purpose: the circle must still sit exactly on the centre.
    Move({4.1f, 0.2f});
    EXPECT_EQ(areas[0]->lastAreaOver, areas[1]);
    EXPECT_TRUE(arrow->ObjCircleTower->activeSelf());
    EXPECT_EQ(arrow->ObjCircleTower->transform.position(), areas[1]->transform().position());

    Release({4.1f, 0.2f});
    EXPECT_FALSE(areas[0]->isDrag);
    EXPECT_FALSE(arrow->ArrowHead->activeSelf());
    // Of the ten units only the first wave has left by the frame of the release.
    EXPECT_EQ(SentTo(areas[1]), 5);
    EXPECT_TRUE(gameplay->IsPlayerMoved);
}

TEST_F(Drag, ReleasingOverGroundOrOverTheAreaItselfSendsNothing)
{
    for (glm::vec2 releaseAt : {glm::vec2(2.0f, 2.0f), glm::vec2(0.2f, 0.1f)}) {
        Press({0, 0});
        // Crossing the enemy area first sets lastAreaOver, so the next move has to clear it again,
        // once over open ground and once over the dragged area itself.
        Move({4, 0});
        Move(releaseAt);
        EXPECT_EQ(areas[0]->lastAreaOver, nullptr);
        EXPECT_FALSE(arrow->ObjCircleTower->activeSelf());
        Release(releaseAt);
        EXPECT_TRUE(gameplay->Units.empty());
        EXPECT_FALSE(gameplay->IsPlayerMoved);
    }
}

TEST_F(Drag, AnOwnAreaIsAValidTargetAndForeignAreasCannotBeDragged)
{
    Press({4, 0});
    EXPECT_FALSE(areas[1]->isDrag);
    EXPECT_FALSE(arrow->ArrowHead->activeSelf());
    Release({0, 4});
    EXPECT_TRUE(gameplay->Units.empty());

    Press({0, 0});
    Move({0, 4});
    Release({0, 4});
    EXPECT_EQ(SentTo(areas[2]), 5) << "a reinforcement";
}

TEST_F(Drag, AnAreaLostWhileDraggedHidesTheArrowUntilTheRelease)
{
    Press({0, 0});
    Move({4, 0});
    // Ten enemy arrivals use up the garrison of ten, and the area changes hands in mid-drag.
    Arrive(areas[0], 2, areas[1], 10);
    ASSERT_EQ(areas[0]->GroupID, 2);
    world.Step(Dt);
    EXPECT_FALSE(arrow->ArrowHead->activeSelf());
    EXPECT_TRUE(areas[0]->isDrag);
    // The pointer is over an area that was a valid target, but the source no longer belongs to the
    // player, so nothing leaves.
    Release({4, 0});
    EXPECT_FALSE(areas[0]->isDrag);
    EXPECT_TRUE(gameplay->Units.empty());
}

}
