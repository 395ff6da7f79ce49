#pragma once
#include "engine/ui/ButtonListeners.h"
#include "engine/ui/UIPanel.h"

class Button;
class GameObject;

// The campaign pause panel. The HUD shows it and then freezes the battle; every way out runs
// the game at normal speed again.
class UIPanelPause : public UIPanel {
public:
    Button* ButtonContinue = nullptr;
    Button* ButtonRestart = nullptr;
    Button* ButtonMenu = nullptr;
    Button* ButtonAudio = nullptr;
    GameObject* ObjAudioOn = nullptr;
    GameObject* ObjAudioOff = nullptr;

    void PauseContinue();
    void PauseRestart();
    void PauseMenu();
    void AudioClick();

    void OnEnable() override;
    void OnDisable() override;

    void References(ReferenceVisitor& v) override
    {
        v.Ref("ButtonContinue", ButtonContinue);
        v.Ref("ButtonRestart", ButtonRestart);
        v.Ref("ButtonMenu", ButtonMenu);
        v.Ref("ButtonAudio", ButtonAudio);
        v.Ref("ObjAudioOn", ObjAudioOn);
        v.Ref("ObjAudioOff", ObjAudioOff);
    }

private:
    void RefreshAudioIcons();

    ButtonListeners listeners{this};
};
