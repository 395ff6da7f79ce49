/*
 * Drives the HUD's speed control in a running game and checks GameSpeed::StepsPerFrame together
 * with the label. The flag passed to menu->Play picks the campaign in one test and a PvP match in
 * the other.
 */
#include "support/GameLoopFixture.h"

#include "battle/GameSpeed.h"
#include "battle/GameplayManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hud/HUD.h"
#include "menu/Menu.h"

#include <gtest/gtest.h>

namespace {

class GameSpeedTest : public GameLoopFixture {
protected:
    void SetUp() override { BuildGame({{{0, 0}, 1}, {{4, 0}, 2}}); }
};

TEST_F(GameSpeedTest, TheCampaignButtonTogglesTwoStepsPerShownStep)
{
    menu->Play(true);
    Run(2 * Dt);
    ASSERT_TRUE(hud->ButtonSpeed->gameObject->activeInHierarchy());
    EXPECT_EQ(hud->textSpeed->text, "1x");

    Press("CanvasHUD/ButtonSpeed");
    EXPECT_EQ(GameSpeed::StepsPerFrame, GameSpeed::Fast);
    EXPECT_EQ(hud->textSpeed->text, "2x");

    Press("CanvasHUD/ButtonSpeed");
    EXPECT_EQ(GameSpeed::StepsPerFrame, GameSpeed::Normal);
    EXPECT_EQ(hud->textSpeed->text, "1x");

    Press("CanvasHUD/ButtonSpeed");
    // The third press left the speed at Fast, so a Normal reading afterwards must come from the
    // win.
    gameplay->OnGameWin();
    Run(2 * Dt);
    EXPECT_EQ(GameSpeed::StepsPerFrame, GameSpeed::Normal) << "the result panels at the normal pace";
}

TEST_F(GameSpeedTest, APvPMatchHasNoSpeedButton)
{
    menu->Play(false);
    Run(2 * Dt);
    EXPECT_FALSE(hud->ButtonSpeed->gameObject->activeSelf());
    // Calls the handler directly, so refusing the change is checked apart from hiding the button.
    hud->OnButtonSpeedClick();
    EXPECT_EQ(GameSpeed::StepsPerFrame, GameSpeed::Normal);
}

}
