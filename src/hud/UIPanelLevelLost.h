#pragma once
#include "engine/ui/ButtonListeners.h"
#include "ui/UIPanelReward.h"

class BattleReport;
class Button;

// The campaign lose panel: back to the menu (a lost level pays nothing and stays the next one),
// or the same level again with a doubled first area for a video.
class UIPanelLevelLost : public UIPanelReward {
public:
    static constexpr int BoostFactor = 2;

    Button* ButtonRestartBoost = nullptr;
    Button* ButtonClose = nullptr;
    BattleReport* Report = nullptr; // the battle's timeline and its replay

    void Show(int reward) override;
    void OnButtonCloseClick();
    void OnButtonRestartBoostClick();
    // The same level again, the player's first area starting with twice the usual units.
    void RestartWithBoost();

    void OnEnable() override;
    void OnDisable() override;

    void References(ReferenceVisitor& v) override
    {
        v.Ref("ButtonRestartBoost", ButtonRestartBoost);
        v.Ref("ButtonClose", ButtonClose);
        v.Ref("Report", Report);
    }

private:
    ButtonListeners listeners{this};
};
