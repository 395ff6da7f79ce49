#pragma once
#include "battle/BattleHud.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Singletone.h"
#include "engine/ui/ButtonListeners.h"

#include <array>

class Button;
class GameObject;
class Image;
class MenuPassage;
class Text;
class UIPanel;
class UIPanelLevelComplete;
class UIPanelLevelLost;
class UIPanelPause;
class UIPanelReward;

// The in-battle screen: the strength bar, pause and speed (campaign) or retreat (PvP), the PvP countdown,
// and the hand-over from the battle's end to the result panels. The menu shows and hides it.
class HUD : public Singletone<HUD>, public BattleHud {
public:
    static constexpr int FillBarCount = 6;
    static constexpr float CountdownPopSeconds = 0.3f;
    static constexpr float CountdownDigitSeconds = 0.5f;
    static constexpr float CountdownStartSeconds = 1.0f;
    static constexpr int RewardDrawMin = 75;
    static constexpr int RewardDrawEnd = 126; // excluded
    static constexpr int RewardStep = 5;
    static constexpr int LoseRewardDivisor = 4;

    // FillBar[k - 1] is the strength bar's layer k, the one of group k.
    std::array<Image*, FillBarCount> FillBar{};
    Button* ButtonPause = nullptr;
    // Campaign only: 1x or 2x, beside pause.
    Button* ButtonSpeed = nullptr;
    Text* textSpeed = nullptr;
    Button* ButtonPVPRetreat = nullptr;
    Button* ButtonPluss100 = nullptr;
    Button* ButtonTESTfinishLevel = nullptr;
    Text* textPlus100 = nullptr;
    GameObject* ObjCountDown = nullptr;
    GameObject* ObjCountDown3 = nullptr;
    GameObject* ObjCountDown2 = nullptr;
    GameObject* ObjCountDown1 = nullptr;
    GameObject* ObjCountDownStart = nullptr;
    AnimationCurve CountdownCurve;
    UIPanel* PanelPVPRetreat = nullptr;
    UIPanelLevelComplete* PanelLevelComplete = nullptr;
    UIPanelReward* PanelLevelCompletePVP = nullptr;
    UIPanelPause* PanelPause = nullptr;
    UIPanelLevelLost* PanelLose = nullptr;
    UIPanelReward* PanelLosePVP = nullptr;
    // The menu the battle closes to.
    MenuPassage* Menu = nullptr;

    // The extra-units button's label for a campaign level index.
    static const char* ExtraUnitsLabel(int level);

    void StartPVPLevelCountDown() override;
    void OnWin() override;
    void OnLose() override;
    void Close() override;

    void Pause();
    void OnButtonSpeedClick();
    void OnButtonPluss100();
    void OnButtonPVPRetreatClick();
    void ONButtonTESTfinishLevelClick();

    void InitProgressBar();
    void SetupStatusBar();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void References(ReferenceVisitor& v) override
    {
        v.Refs("FillBar", FillBar);
        v.Ref("ButtonPause", ButtonPause);
        v.Ref("ButtonSpeed", ButtonSpeed);
        v.Ref("textSpeed", textSpeed);
        v.Ref("ButtonPVPRetreat", ButtonPVPRetreat);
        v.Ref("ButtonPluss100", ButtonPluss100);
        v.Ref("ButtonTESTfinishLevel", ButtonTESTfinishLevel);
        v.Ref("textPlus100", textPlus100);
        v.Ref("ObjCountDown", ObjCountDown);
        v.Ref("ObjCountDown3", ObjCountDown3);
        v.Ref("ObjCountDown2", ObjCountDown2);
        v.Ref("ObjCountDown1", ObjCountDown1);
        v.Ref("ObjCountDownStart", ObjCountDownStart);
        v.Ref("PanelPVPRetreat", PanelPVPRetreat);
        v.Ref("PanelLevelComplete", PanelLevelComplete);
        v.Ref("PanelLevelCompletePVP", PanelLevelCompletePVP);
        v.Ref("PanelPause", PanelPause);
        v.Ref("PanelLose", PanelLose);
        v.Ref("PanelLosePVP", PanelLosePVP);
        v.Ref("Menu", Menu);
    }

private:
    void ShowSpeed();
    Routine CountDown();
    Routine Pop(GameObject* image, float holdSeconds);
    static int DrawReward();

    ButtonListeners listeners{this};
};
