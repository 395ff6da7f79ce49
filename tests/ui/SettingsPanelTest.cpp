/*
 * Checks the settings panel through its buttons: sound, vibration, the second page with the
 * display switches, the text size, the store link and closing. The SettingsPanel fixture puts the
 * panel into a built game with music playing and opens it from the menu. Each press is then
 * checked in Progress::settings(), in the objects that show the state, and for sound and vibration
 * in the effect itself. A separate test without the fixture launches the game twice on one data
 * folder to see that the choices were stored.
 */
#include "support/GameLaunch.h"
#include "support/GameLoopFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Haptics.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "menu/Menu.h"
#include "progress/Progress.h"
#include "services/AudioManager.h"
#include "services/Vibrate.h"
#include "ui/SettingsLayout.h"
#include "ui/SettingsPanelMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

class SettingsPanel : public GameLoopFixture {
protected:
    void SetUp() override
    {
        opener = &world.SetService(std::make_unique<UrlOpener>());
        // Set before anything is pressed, so the rate button leaves a record and opens no browser.
        opener->SetRecordOnly(true);
        BuildGame({{{0, 0}, 1}, {{4, 0}, 2}});
        music = world.CreateGameObject("Music")->AddComponent<AudioSource>();
        music->clip = "music/theme.ogg";
        // The sound switch is judged by whether this source plays, so it is handed to the
        // AudioManager and started before the panel is used.
        AudioManager::Instance()->Music = music;
        music->Play();
        menu->Screens.PanelSettings = SettingsLayout::Build(menu->CanvasMenu->gameObject);
        // The cast is unchecked; it holds because SettingsLayout::Build, one line up, returns a
        // SettingsPanelMenu.
        panel = static_cast<SettingsPanelMenu*>(menu->Screens.PanelSettings);
        Press("CanvasMenu/buttonSettings");
    }

    // The haptic pulses a battle hit gives now.
    std::uint64_t PulsesOfAHit()
    {
        Run(0.2f);
        // PulseCount is a running total, so the pulses of one hit are the difference around the
        // call.
        const auto before = Haptics::PulseCount();
        world.FindObjectOfType<Vibrate>()->BattleVibration();
        return Haptics::PulseCount() - before;
    }

    UrlOpener* opener = nullptr;
    AudioSource* music = nullptr;
    SettingsPanelMenu* panel = nullptr;
};

TEST_F(SettingsPanel, TheSwitchesTakeEffectAtOnceAndShowTheirState)
{
    ASSERT_TRUE(panel->IsShown());
    ASSERT_TRUE(music->isPlaying());
    EXPECT_TRUE(panel->ObjSoundOn->activeSelf());
    EXPECT_FALSE(panel->GreyVibration->activeSelf());

    Press("CanvasMenu/PanelSettings/Card/buttonSound");
    EXPECT_FALSE(Progress::settings().IsSound);
    EXPECT_FALSE(music->isPlaying());
    // Each state is shown by two objects, and both pairs have to change over together.
    EXPECT_FALSE(panel->ObjSoundOn->activeSelf());
    EXPECT_FALSE(panel->ObjSoundOn2->activeSelf());
    EXPECT_TRUE(panel->ObjSoundOff->activeSelf());
    EXPECT_TRUE(panel->ObjSoundOff2->activeSelf());
    Press("CanvasMenu/PanelSettings/Card/buttonSound");
    EXPECT_TRUE(music->isPlaying());

    // Counted with vibration on first; without this 1, the 0 after the switch would prove nothing.
    EXPECT_EQ(PulsesOfAHit(), 1u);
    Press("CanvasMenu/PanelSettings/Card/buttonVibration");
    EXPECT_FALSE(Progress::settings().IsVibration);
    EXPECT_TRUE(panel->GreyVibration->activeSelf());
    EXPECT_EQ(PulsesOfAHit(), 0u);
}

TEST_F(SettingsPanel, TheSecondPageHoldsTheDisplaySwitchesAndLeadsBack)
{
    EXPECT_FALSE(panel->PageControls->activeSelf());
    Press("CanvasMenu/PanelSettings/Card/buttonControls");
    ASSERT_TRUE(panel->PageControls->activeSelf());
    EXPECT_FALSE(panel->buttonSound->gameObject->activeSelf()) << "the first page makes way";
    EXPECT_TRUE(panel->ObjForecastOn->activeSelf());

    // The forecast starts on and the other two switches start off, so one press turns this one off
    // but those on.
    Press("CanvasMenu/PanelSettings/Card/PageControls/buttonForecast");
    EXPECT_FALSE(Progress::settings().IsForecast);
    EXPECT_TRUE(panel->ObjForecastOff->activeSelf());
    EXPECT_FALSE(panel->ObjForecastOn->activeSelf());

    EXPECT_TRUE(panel->ObjReduceMotionOff->activeSelf());
    Press("CanvasMenu/PanelSettings/Card/PageControls/buttonReduceMotion");
    EXPECT_TRUE(Progress::settings().IsReduceMotion);
    EXPECT_TRUE(panel->ObjReduceMotionOn->activeSelf());

    EXPECT_TRUE(panel->ObjColorBlindOff->activeSelf()) << "off until asked for";
    Press("CanvasMenu/PanelSettings/Card/PageControls/buttonColorBlind");
    EXPECT_TRUE(Progress::settings().IsColorBlindGroups);
    EXPECT_TRUE(panel->ObjColorBlindOn->activeSelf());
    EXPECT_FALSE(panel->ObjColorBlindOff->activeSelf());

    Press("CanvasMenu/PanelSettings/Card/PageControls/buttonControlsBack");
    EXPECT_FALSE(panel->PageControls->activeSelf());
    EXPECT_TRUE(panel->buttonSound->gameObject->activeSelf());
    // The second page is left open on purpose when the panel closes, to see that the next opening
    // does not return to it.
    Press("CanvasMenu/PanelSettings/Card/buttonControls");
    Press("CanvasMenu/PanelSettings/Card/ButtonClose");
    Press("CanvasMenu/buttonSettings");
    EXPECT_FALSE(panel->PageControls->activeSelf()) << "the panel opens on its first page";
    // Puts the three switches pressed above back to their starting values, since the settings are
    // reached through a static call and not through the fixture.
    Progress::settings().IsForecast = true;
    Progress::settings().IsReduceMotion = false;
    Progress::settings().IsColorBlindGroups = false;
}

TEST_F(SettingsPanel, TheTextSizeStepsRoundItsSizesAndTheLabelsFollowAtOnce)
{
    Press("CanvasMenu/PanelSettings/Card/buttonControls");
    EXPECT_EQ(panel->TextTextSize->text, "100 %");
    // The same label object is kept through all the presses, so its size has to change in place,
    // without the panel being built again.
    const Text* label = UIFactory::LabelOf(*panel->buttonTextSize);
    const float plain = label->DrawnSize();
    // The sizes form a ring: 100 goes to 125, then 150, then back to 100, so the third press also
    // checks the wrap.
    const std::pair<int, const char*> steps[] = {{125, "125 %"}, {150, "150 %"}, {100, "100 %"}};
    for (const auto& [percent, caption] : steps) {
        Press("CanvasMenu/PanelSettings/Card/PageControls/buttonTextSize");
        EXPECT_EQ(Progress::settings().TextSize, percent);
        EXPECT_EQ(panel->TextTextSize->text, caption);
        // Back at 100 % the size must equal the one measured at the start; the two larger steps
        // only have to exceed it.
        if (percent == 100)
            EXPECT_FLOAT_EQ(label->DrawnSize(), plain);
        else
            EXPECT_GT(label->DrawnSize(), plain) << percent;
    }
}

TEST_F(SettingsPanel, RateOpensTheStorePageAndCloseHides)
{
    Press("CanvasMenu/PanelSettings/Card/buttonRate");
    // Has to stop the test on failure, as the next line reads the first recorded link.
    ASSERT_EQ(opener->OpenedCount(), 1);
    EXPECT_EQ(opener->Opened()[0], panel->RateUrl);
    Press("CanvasMenu/PanelSettings/Card/ButtonClose");
    EXPECT_FALSE(panel->IsShown());
}

TEST(SettingsPanelRestart, TheSwitchesSurviveARestart)
{
    // Outlives both launches; it is what carries the settings from the first to the second.
    TempDataFolder folder;
    {
        GameLaunch launch(folder);
        Canvas* canvas = UIFactory::CreateCanvas(launch.world, "CanvasMenu");
        SettingsPanelMenu* panel = SettingsLayout::Build(canvas->gameObject);
        panel->Show();
        // The click handlers are called directly, once each: sound and vibration go from on to
        // off, the text size from 100 to 125.
        panel->OnbuttonSoundClick();
        panel->OnbuttonVibrationClick();
        panel->OnbuttonTextSizeClick();
        // The first game quits and leaves its block before the second starts, so the two never run
        // at once.
        launch.world.Quit();
    }
    GameLaunch launch(folder);
    Canvas* canvas = UIFactory::CreateCanvas(launch.world, "CanvasMenu");
    SettingsPanelMenu* panel = SettingsLayout::Build(canvas->gameObject);
    panel->Show();
    EXPECT_FALSE(Progress::settings().IsSound);
    EXPECT_FALSE(Progress::settings().IsVibration);
    // This panel was built anew, so its objects and caption can only be right if they follow the
    // loaded settings.
    EXPECT_TRUE(panel->ObjSoundOff->activeSelf());
    EXPECT_TRUE(panel->GreyVibration->activeSelf());
    EXPECT_EQ(Progress::settings().TextSize, 125);
    EXPECT_EQ(panel->TextTextSize->text, "125 %");
}

}
