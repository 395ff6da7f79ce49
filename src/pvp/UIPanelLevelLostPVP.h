#pragma once
#include "engine/ui/ButtonListeners.h"
#include "ui/UIPanelReward.h"

#include <functional>

class BattleReport;
class Button;
class UIPanel;

// The PvP defeat panel: the rating drops by 5 when it shows; back to the menu or straight into
// a new search.
class UIPanelLevelLostPVP : public UIPanelReward {
public:
    using UIPanelReward::Show;
    Button* ButtonRestart = nullptr;
    Button* ButtonClose = nullptr;
    BattleReport* Report = nullptr; // the match's timeline and its replay
    UIPanel* PanelMatchMaking = nullptr;
    // The HUD's way back to the menu, filled by the scene.
    std::function<void()> CloseBattle;

    // The reward is not used: a lost match pays nothing.
    void Show(int reward) override;
    void OnButtonCloseClick();
    void OnButtonRestartClick();

    void OnEnable() override;
    void OnDisable() override { listeners.RemoveAll(); }

    void References(ReferenceVisitor& v) override
    {
        v.Ref("ButtonRestart", ButtonRestart);
        v.Ref("ButtonClose", ButtonClose);
        v.Ref("Report", Report);
        v.Ref("PanelMatchMaking", PanelMatchMaking);
        v.Ref("CloseBattle", CloseBattle);
    }

private:
    ButtonListeners listeners{this};
};
