#include "battle/AreaCursor.h"
#include "battle/GameplayManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIPanel.h"
#include "menu/ProgressionManager.h"
#include "progress/Progress.h"
#include "support/MainSceneFixture.h"

#include <gtest/gtest.h>

namespace {

// Escape as the phone's back button, in the main scene of a player with every screen open.
class BackKeyTest : public MainSceneFixture {
protected:
    BackKeyTest() : MainSceneFixture("territories-back-key", 5)
    {
        Progress::game().CurrentLevel = ProgressionManager::PvpFromLevel;
        Progress::game().TutorialUnitsDone = true;
        Load();
    }

    void Key(KeyCode key)
    {
        Input::SimulateKeyDown(key);
        world.Step(Dt);
        Input::SimulateKeyUp(key);
        world.Step(Dt);
    }
    void Escape() { Key(KeyCode::Escape); }

    void Show(const char* path) { world.FindIncludingInactive(path)->GetComponent<UIPanel>()->Show(); }
};

TEST_F(BackKeyTest, ClosesThePanelOnTopOneAtATimeThenLeavesTheMenuAlone)
{
    Show("CanvasMenu/PanelCharacters");
    world.Step(Dt);
    // The heroes screen sends a player short of coins to this one, over it.
    Show("CanvasMenu/PanelNotEnoughMoney");
    world.Step(Dt);
    Escape();
    EXPECT_FALSE(Shown("CanvasMenu/PanelNotEnoughMoney"));
    EXPECT_TRUE(Shown("CanvasMenu/PanelCharacters")) << "only the panel on top";
    Escape();
    EXPECT_FALSE(Shown("CanvasMenu/PanelCharacters"));
    Escape();
    EXPECT_TRUE(Shown("CanvasMenu/ButtonPlay"));
    EXPECT_FALSE(Shown("CanvasHUD/PanelPause")) << "no battle to pause";
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(BackKeyTest, PausesARunningBattleAndResumesIt)
{
    Input::SimulateTap("CanvasMenu/ButtonPlay");
    Run(3.0f);
    ASSERT_TRUE(GameplayManager::Instance()->IsGameActive);
    Escape();
    EXPECT_TRUE(Shown("CanvasHUD/PanelPause"));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Escape();
    EXPECT_FALSE(Shown("CanvasHUD/PanelPause"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// The keys' pick in a battle: Escape lets it go first, and only the next one pauses; the keys then
// belong to the pause panel, and none of them reaches the map under it.
TEST_F(BackKeyTest, LetsGoOfTheKeysPickBeforePausingAndThePanelTakesTheKeys)
{
    Input::SimulateTap("CanvasMenu/ButtonPlay");
    Run(3.0f);
    ASSERT_TRUE(GameplayManager::Instance()->IsGameActive);
    AreaCursor* cursor = AreaCursor::Instance();
    Key(KeyCode::Return);
    Key(KeyCode::Return);
    ASSERT_NE(cursor->Picked, nullptr);
    Escape();
    EXPECT_EQ(cursor->Picked, nullptr);
    EXPECT_FALSE(Shown("CanvasHUD/PanelPause"));
    EXPECT_EQ(Time::timeScale(), 1.0f);

    Escape();
    ASSERT_TRUE(Shown("CanvasHUD/PanelPause"));
    Area* ringOn = cursor->Current;
    for (KeyCode key : {KeyCode::Return, KeyCode::Left, KeyCode::Tab})
        Key(key);
    EXPECT_EQ(cursor->Current, ringOn);
    EXPECT_EQ(cursor->Picked, nullptr);
    EXPECT_NE(EventSystem::Of(world).Focus().Focused(), nullptr) << "the focus is on the panel's buttons";
    EXPECT_TRUE(Shown("CanvasHUD/PanelPause"));
}

}