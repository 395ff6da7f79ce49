/*
 * Follows the hand that shows the player a first move, by running the clock and comparing the
 * hand's position with the source and target areas. Each tutorial level has one such pair in
 * itemsTutorial, picked by the current level. A press and release by the player hides the hand
 * until the next Init.
 */
#include "support/BattleFixture.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "progress/Progress.h"

#include <glm/geometric.hpp>

namespace {

class TutorialHint : public BattleFixture {
protected:
    // The fixture's one level is the first campaign level.
    void SetUp() override
    {
        areas = BuildLevel({{{0, 0}, 1}, {{4, 0}, 0}, {{0, 4}, 2}});
        tutorial = gameplay->tutorial;
        // The entries stand for levels 0, 1 and 2. They are set before the battle starts, so the
        // hint has its move when its time comes.
        tutorial->itemsTutorial = {{areas[0], areas[1]}, {areas[0], areas[2]}, {areas[0], areas[2]}};
        StartBattle();
    }

    bool HandShown() const { return tutorial->gameObject->activeInHierarchy(); }
    glm::vec2 Hand() const { return glm::vec2(tutorial->arm->transform.position()); }

    // A press and a release on the player's own area, with nothing to send to.
    void DragOnTheSpot()
    {
        const glm::vec2 screen{gameplay->GameCamera->WorldToScreenPoint({0, 0, 0})};
        Input::SimulatePointerDown(screen);
        // A frame of its own for the press, so that the release is not seen together with it.
        world.Step(Dt);
        Input::SimulatePointerUp(screen);
        world.Step(Dt);
    }

    std::vector<Area*> areas;
    Tutorial* tutorial = nullptr;
};

TEST_F(TutorialHint, TheHandLoopsTheMoveUntilTheFirstReleaseThenStaysAway)
{
    Run(0.9f);
    EXPECT_FALSE(HandShown()) << "the hint waits a second into the battle";
    Run(0.2f);
    ASSERT_TRUE(HandShown());
    EXPECT_LT(glm::distance(Hand(), glm::vec2(0, 0)), 0.01f) << "it presses on the source";
    // 2.8 s into the battle: one second of waiting and 1.8 s of the cycle, when the hand has
    // reached the target.
    Run(1.7f);
    EXPECT_LT(glm::distance(Hand(), glm::vec2(4, 0)), 0.01f) << "then slides to the target";
    // One cycle later the hand is at the same point again; the wider tolerance allows for whole
    // frames.
    Run(2.2f);
    EXPECT_LT(glm::distance(Hand(), glm::vec2(4, 0)), 0.3f) << "and again, one cycle in 2.2 s";

    DragOnTheSpot();
    EXPECT_FALSE(HandShown());
    Run(3.0f);
    EXPECT_FALSE(HandShown());

    // A restart shows it again a second in.
    gameplay->Init(true);
    Run(1.1f);
    EXPECT_TRUE(HandShown());
}

TEST_F(TutorialHint, EachTutorialLevelShowsItsOwnMoveAndLaterLevelsNone)
{
    Run(1.1f);
    Progress::game().CurrentLevel = 2;
    tutorial->CanShowTutorial(true);
    Run(1.8f);
    ASSERT_TRUE(HandShown());
    EXPECT_LT(glm::distance(Hand(), glm::vec2(0, 4)), 0.01f);

    Progress::game().CurrentLevel = 3;
    tutorial->CanShowTutorial(true);
    // The hand must be gone when the call returns, as no frame is stepped in between.
    EXPECT_FALSE(HandShown());
}

} // namespace
