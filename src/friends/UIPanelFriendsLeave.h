#pragma once
#include "engine/ui/ButtonListeners.h"
#include "engine/ui/UIPanel.h"

#include <functional>

class Button;

// "Leave the battle?": the others play on, with the computer on the player's side. The battle
// does not stop while it is asked: the others' games go on.
class UIPanelFriendsLeave : public UIPanel {
public:
    Button* ButtonLeave = nullptr;
    Button* ButtonStay = nullptr;
    // The battle's way out, filled by the battle's screen.
    std::function<void()> LeaveBattle;

    void OnEnable() override;
    void OnDisable() override { listeners.RemoveAll(); }
    void References(ReferenceVisitor& v) override;

private:
    ButtonListeners listeners{this};
};
