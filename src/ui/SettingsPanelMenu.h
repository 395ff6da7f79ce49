#pragma once
#include "engine/ui/ButtonListeners.h"
#include "engine/ui/UIPanel.h"

#include <string>

class Button;
class GameObject;

// The menu's settings: the sound and vibration switches, which take effect at once and are kept
// with the progress, and the link to rate the game.
class SettingsPanelMenu : public UIPanel {
public:
    Button* buttonSettingsBack = nullptr;
    Button* buttonSound = nullptr;
    Button* buttonVibration = nullptr;
    Button* buttonRate = nullptr;
    GameObject* GreyVibration = nullptr;
    GameObject* ObjVibrationOn = nullptr; // optional: what shows while vibration is on
    GameObject* ObjSoundOn = nullptr;
    GameObject* ObjSoundOn2 = nullptr;
    GameObject* ObjSoundOff = nullptr;
    GameObject* ObjSoundOff2 = nullptr;
    std::string RateUrl; // the game's store page, from the settings

    void OnbuttonSoundClick();
    void OnbuttonVibrationClick();
    void DoRateUs();

    void OnEnable() override;
    void OnDisable() override { listeners.RemoveAll(); }

    void References(ReferenceVisitor& v) override
    {
        v.Ref("buttonSettingsBack", buttonSettingsBack);
        v.Ref("buttonSound", buttonSound);
        v.Ref("buttonVibration", buttonVibration);
        v.Ref("buttonRate", buttonRate);
        v.Ref("GreyVibration", GreyVibration);
        v.Ref("ObjVibrationOn", ObjVibrationOn);
        v.Ref("ObjSoundOn", ObjSoundOn);
        v.Ref("ObjSoundOn2", ObjSoundOn2);
        v.Ref("ObjSoundOff", ObjSoundOff);
        v.Ref("ObjSoundOff2", ObjSoundOff2);
    }

private:
    void RefreshIndicators();

    ButtonListeners listeners{this};
};
