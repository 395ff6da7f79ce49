#include "ui/SettingsPanelMenu.h"

#include "progress/Progress.h"
#include "services/AudioManager.h"
#include "services/ExternalLink.h"

void SettingsPanelMenu::OnEnable()
{
    listeners.Add(buttonSettingsBack, [this] { Hide(); });
    listeners.Add(buttonSound, [this] { OnbuttonSoundClick(); });
    listeners.Add(buttonVibration, [this] { OnbuttonVibrationClick(); });
    listeners.Add(buttonRate, [this] { DoRateUs(); });
    RefreshIndicators();
}

void SettingsPanelMenu::OnbuttonSoundClick()
{
    Progress::Settings& settings = Progress::settings();
    settings.IsSound = !settings.IsSound;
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
    const Progress::Settings& settings = Progress::settings();
    for (GameObject* on : {ObjSoundOn, ObjSoundOn2})
        SetShown(on, settings.IsSound);
    for (GameObject* off : {ObjSoundOff, ObjSoundOff2})
        SetShown(off, !settings.IsSound);
    SetShown(GreyVibration, !settings.IsVibration);
    SetShown(ObjVibrationOn, settings.IsVibration);
}
