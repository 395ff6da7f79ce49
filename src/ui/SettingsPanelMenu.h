#pragma once
#include "engine/ui/ButtonListeners.h"
#include "engine/ui/UIPanel.h"

#include <string>
#include <vector>

class Button;
class GameObject;
class Text;

// The menu's settings: the sound and vibration switches, which take effect at once and are kept
// with the progress, and the link to rate the game; a second page, "Controls and display", holds
// the switches of how the game is shown (the drag arrow's forecast, reduced motion, colour-blind
// groups, the text size).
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
    // The second page and what the first shows, which it replaces while it is open.
    Button* buttonControls = nullptr;
    std::vector<GameObject*> PageMain;
    GameObject* PageControls = nullptr;
    Button* buttonControlsBack = nullptr;
    Button* buttonForecast = nullptr;
    GameObject* ObjForecastOn = nullptr;
    GameObject* ObjForecastOff = nullptr;
    Button* buttonReduceMotion = nullptr;
    GameObject* ObjReduceMotionOn = nullptr;
    GameObject* ObjReduceMotionOff = nullptr;
    Button* buttonColorBlind = nullptr;
    GameObject* ObjColorBlindOn = nullptr;
    GameObject* ObjColorBlindOff = nullptr;
    Button* buttonTextSize = nullptr;
    Text* TextTextSize = nullptr;

    void OnbuttonSoundClick();
    void OnbuttonVibrationClick();
    void OnbuttonForecastClick();
    void OnbuttonReduceMotionClick();
    void OnbuttonColorBlindClick();
    void OnbuttonTextSizeClick();
    void ShowControlsPage(bool show);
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
        v.Ref("buttonControls", buttonControls);
        v.Refs("PageMain", PageMain);
        v.Ref("PageControls", PageControls);
        v.Ref("buttonControlsBack", buttonControlsBack);
        v.Ref("buttonForecast", buttonForecast);
        v.Ref("ObjForecastOn", ObjForecastOn);
        v.Ref("ObjForecastOff", ObjForecastOff);
        v.Ref("buttonReduceMotion", buttonReduceMotion);
        v.Ref("ObjReduceMotionOn", ObjReduceMotionOn);
        v.Ref("ObjReduceMotionOff", ObjReduceMotionOff);
        v.Ref("buttonColorBlind", buttonColorBlind);
        v.Ref("ObjColorBlindOn", ObjColorBlindOn);
        v.Ref("ObjColorBlindOff", ObjColorBlindOff);
        v.Ref("buttonTextSize", buttonTextSize);
        v.Ref("TextTextSize", TextTextSize);
    }

private:
    void RefreshIndicators();

    ButtonListeners listeners{this};
};
