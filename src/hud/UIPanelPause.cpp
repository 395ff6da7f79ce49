/*
 * Carries out the pause choices and keeps the sound icons in step with the setting. Continue,
 * restart and menu each hide the panel and put the time scale back to 1, while the sound button
 * leaves the panel open.
 */
#include "hud/UIPanelPause.h"

#include "battle/GameplayManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "hud/HUD.h"
#include "progress/Progress.h"
#include "services/AdsManager.h"
#include "services/AudioManager.h"

void UIPanelPause::OnEnable()
{
    // This undoes a freeze set before the panel is enabled, so the HUD has to freeze the battle
    // after showing it.
    Time::SetTimeScale(1.0f);
    listeners.Add(ButtonContinue, [this] { PauseContinue(); });
    listeners.Add(ButtonRestart, [this] { PauseRestart(); });
    listeners.Add(ButtonMenu, [this] { PauseMenu(); });
    listeners.Add(ButtonAudio, [this] { AudioClick(); });
    RefreshAudioIcons();
}

void UIPanelPause::OnDisable() { listeners.RemoveAll(); }

void UIPanelPause::PauseContinue()
{
    Hide();
    Time::SetTimeScale(1.0f);
}

void UIPanelPause::PauseRestart()
{
    Time::SetTimeScale(1.0f);
    Hide();
    GameplayManager::Instance()->Init(GameplayManager::IS_SINGLE_PLAYER);
    AdsManager::Instance()->TryToShowInterstitial();
}

void UIPanelPause::PauseMenu()
{
    Time::SetTimeScale(1.0f);
    Hide();
    HUD::Instance()->Close();
    AdsManager::Instance()->TryToShowInterstitial();
}

void UIPanelPause::AudioClick()
{
    Progress::Settings& settings = Progress::settings();
    // The flip comes first because RefreshAudioIcons reads the setting back.
    settings.IsSound = !settings.IsSound;
    AudioManager::Instance()->ToggleMusic();
    RefreshAudioIcons();
}

void UIPanelPause::RefreshAudioIcons()
{
    const bool sound = Progress::settings().IsSound;
    // Either icon may be absent; the other is still updated.
    if (ObjAudioOn)
        ObjAudioOn->SetActive(sound);
    if (ObjAudioOff)
        ObjAudioOff->SetActive(!sound);
}
