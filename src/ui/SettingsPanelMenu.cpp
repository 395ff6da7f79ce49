/*
 * Runs the settings panel while it is open. A click on a switch flips its flag in the shared
 * Progress settings, and RefreshIndicators() then redraws the states from those settings, so the
 * objects on screen hold no state of their own. Enabling the panel hooks up the buttons, returns
 * to the first page and refreshes; disabling it unhooks them.
 */
#include "ui/SettingsPanelMenu.h"

#include "engine/ui/Text.h"
#include "progress/Progress.h"
#include "services/AudioManager.h"
#include "services/ExternalLink.h"
#include "ui/TextSize.h"

void SettingsPanelMenu::OnEnable()
{
    // Added on each enable and removed in OnDisable(). Left in place, they would pile up with each
    // opening, and a switch flipped twice by one click would end where it began.
    listeners.Add(buttonSettingsBack, [this] { Hide(); });
    listeners.Add(buttonSound, [this] { OnbuttonSoundClick(); });
    listeners.Add(buttonVibration, [this] { OnbuttonVibrationClick(); });
    listeners.Add(buttonRate, [this] { DoRateUs(); });
    listeners.Add(buttonControls, [this] { ShowControlsPage(true); });
    listeners.Add(buttonControlsBack, [this] { ShowControlsPage(false); });
    listeners.Add(buttonForecast, [this] { OnbuttonForecastClick(); });
    listeners.Add(buttonReduceMotion, [this] { OnbuttonReduceMotionClick(); });
    listeners.Add(buttonColorBlind, [this] { OnbuttonColorBlindClick(); });
    listeners.Add(buttonTextSize, [this] { OnbuttonTextSizeClick(); });
    ShowControlsPage(false);
    RefreshIndicators();
}

void SettingsPanelMenu::ShowControlsPage(bool show)
{
    // The title and the close button are not in PageMain, so they stay visible on both pages.
    for (GameObject* part : PageMain)
        SetShown(part, !show);
    SetShown(PageControls, show);
}

void SettingsPanelMenu::OnbuttonForecastClick()
{
    Progress::Settings& settings = Progress::settings();
    settings.IsForecast = !settings.IsForecast;
    RefreshIndicators();
}

void SettingsPanelMenu::OnbuttonReduceMotionClick()
{
    Progress::Settings& settings = Progress::settings();
    settings.IsReduceMotion = !settings.IsReduceMotion;
    RefreshIndicators();
}

void SettingsPanelMenu::OnbuttonColorBlindClick()
{
    Progress::Settings& settings = Progress::settings();
    settings.IsColorBlindGroups = !settings.IsColorBlindGroups;
    RefreshIndicators();
}

void SettingsPanelMenu::OnbuttonTextSizeClick()
{
    TextSize::Next();
    RefreshIndicators();
}

void SettingsPanelMenu::OnbuttonSoundClick()
{
    Progress::Settings& settings = Progress::settings();
    settings.IsSound = !settings.IsSound;
    // Called after the flag is flipped, so code that reads IsSound from here on sees the new
    // value.
    AudioManager::Instance()->ToggleMusic();
    RefreshIndicators();
}

void SettingsPanelMenu::OnbuttonVibrationClick()
{
    Progress::Settings& settings = Progress::settings();
    settings.IsVibration = !settings.IsVibration;
    RefreshIndicators();
}

void SettingsPanelMenu::DoRateUs() { ExternalLink::Open(RateUrl); }

void SettingsPanelMenu::RefreshIndicators()
{
    // Sets both sides of each switch from one flag, so exactly one state is meant to show; a new
    // switch needs its pair here.
    const Progress::Settings& settings = Progress::settings();
    for (GameObject* on : {ObjSoundOn, ObjSoundOn2})
        SetShown(on, settings.IsSound);
    for (GameObject* off : {ObjSoundOff, ObjSoundOff2})
        SetShown(off, !settings.IsSound);
    SetShown(GreyVibration, !settings.IsVibration);
    SetShown(ObjVibrationOn, settings.IsVibration);
    SetShown(ObjForecastOn, settings.IsForecast);
    SetShown(ObjForecastOff, !settings.IsForecast);
    SetShown(ObjReduceMotionOn, settings.IsReduceMotion);
    SetShown(ObjReduceMotionOff, !settings.IsReduceMotion);
    SetShown(ObjColorBlindOn, settings.IsColorBlindGroups);
    SetShown(ObjColorBlindOff, !settings.IsColorBlindGroups);
    TextTextSize->text = TextSize::Caption();
}
