#pragma once
#include "engine/ui/UIPanel.h"

// A panel that ends a battle with a coin amount: the win and lose panels of both battle kinds.
// The HUD shows them through this class, so it needs no panel of the PvP screens.
class UIPanelReward : public UIPanel {
public:
    using UIPanel::Show;
    virtual void Show(int reward) = 0;
};
