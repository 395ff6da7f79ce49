#pragma once
#include "engine/ui/ButtonListeners.h"
#include "engine/ui/UIPanel.h"

#include <functional>

class Button;

// Asks whether to leave a PvP battle: leaving costs 5 rating but keeps the win streak.
class PanelPVPRetreat : public UIPanel {
public:
    Button* ButtonRetreat = nullptr;
    Button* ButtonContinue = nullptr;
    // The HUD's way back to the menu, filled by the scene.
    std::function<void()> CloseBattle;

    void OnButtonRetreatClick();
    void OnButtonContinueClick() { Hide(); }

    void OnEnable() override;
    void OnDisable() override { listeners.RemoveAll(); }

    void References(ReferenceVisitor& v) override
    {
        v.Ref("ButtonRetreat", ButtonRetreat);
        v.Ref("ButtonContinue", ButtonContinue);
        v.Ref("CloseBattle", CloseBattle);
    }

private:
    ButtonListeners listeners{this};
};
