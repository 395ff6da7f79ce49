#include "support/GameLoopFixture.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "hud/HUD.h"
#include "menu/Menu.h"

#include <gtest/gtest.h>

namespace {

class Countdown : public GameLoopFixture {
protected:
    void SetUp() override { BuildGame({{{0, 0}, 1}, {{4, 0}, 2}}); }

    // The PvP copy of the level, where the match is played.
    std::vector<Area*> PvpAreas() const { return gameplay->Areas; }
};

// The match opens with 3, 2, 1 and the start signal in the middle of the screen; until the
// signal has gone, nothing is produced and no order is taken.
TEST_F(Countdown, HoldsAPvPMatchForTheCountdown)
{
    menu->Play(false);
    Run(2 * Dt);
    ASSERT_TRUE(hud->ObjCountDown->activeSelf());
    EXPECT_TRUE(hud->ObjCountDown3->activeSelf());
    EXPECT_TRUE(hud->ButtonPVPRetreat->gameObject->activeSelf());
    EXPECT_FALSE(hud->ButtonPause->gameObject->activeSelf());
    std::vector<Area*> areas = PvpAreas();
    Area* own = areas[0]->GroupID == 1 ? areas[0] : areas[1];
    Area* foe = own == areas[0] ? areas[1] : areas[0];

    Run(0.9f);
    EXPECT_FALSE(hud->ObjCountDown3->activeSelf());
    EXPECT_TRUE(hud->ObjCountDown2->activeSelf());
    own->SendUnitsToArea(foe);
    Run(2.5f);
    EXPECT_TRUE(hud->ObjCountDownStart->activeSelf());
    EXPECT_FALSE(gameplay->IsGameActive);
    EXPECT_EQ(own->UnitsCount, 10) << "no production and no sending";
    EXPECT_TRUE(gameplay->Units.empty());

    // Four pops of 0.3 s and a frame or two each, the waits between them: about 3.9 s at 50 fps.
    Run(0.6f);
    EXPECT_TRUE(gameplay->IsGameActive);
    EXPECT_FALSE(hud->ObjCountDown->activeSelf());
}

// Pooled labels come back with whatever they last showed: the next match's countdown must show
// the new board, not the last battle's numbers or nothing.
TEST_F(Countdown, TheCountdownShowsTheNewBoardsCounts)
{
    menu->Play(false);
    Run(4.5f);
    ASSERT_TRUE(gameplay->IsGameActive);
    for (Area* area : PvpAreas())
        area->UnitsCount = 37;
    Run(Dt);
    gameplay->OnGameLost();
    Run(Dt);

    gameplay->Init(false);
    Run(2 * Dt);
    ASSERT_TRUE(hud->ObjCountDown3->activeSelf());
    for (const Area* area : PvpAreas()) {
        ASSERT_NE(area->TextCount, nullptr);
        EXPECT_EQ(area->TextCount->text, "10");
    }
}

// The count starts while the menu fades out and the HUD in; the digits do not wait for that.
TEST_F(Countdown, TheThreeStandsWholeWhileTheScreensFade)
{
    menu->Play(false);
    Run(0.2f);
    ASSERT_TRUE(hud->ObjCountDown3->activeInHierarchy());
    EXPECT_LT(CanvasGroup::AlphaOf(hud->gameObject), 0.5f) << "the HUD is still fading in";
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(hud->ObjCountDown3), 1.0f);
}

TEST_F(Countdown, DigitsPopByTheCurve)
{
    menu->Play(false);
    Run(2 * Dt);
    const float early = hud->ObjCountDown3->transform.localScale.x;
    Run(0.3f);
    EXPECT_LT(early, 0.5f);
    EXPECT_FLOAT_EQ(hud->ObjCountDown3->transform.localScale.x, hud->CountdownCurve.Evaluate(1.0f));
}

}
