#pragma once
#include "engine/ui/ButtonListeners.h"
#include "engine/ui/UIPanel.h"
#include "online/LockstepResult.h"

#include <functional>

class BattleReport;
class Button;
class Image;
class Text;

// How a battle with friends ended: won or lost, or void when the games went out of step or the
// relay went away, with the battle's report and its replay. It pays nothing and moves no rating.
class UIPanelFriendsResult : public UIPanel {
public:
    Text* TextTitle = nullptr;
    Text* TextMessage = nullptr;
    Image* ImageBadge = nullptr;
    Image* ImageBadgeMark = nullptr;
    BattleReport* Report = nullptr;
    Button* ButtonClose = nullptr;
    // Back to the menu, filled by the battle's screen.
    std::function<void()> CloseBattle;

    // For the player of that group in the room.
    void Show(const online::LockstepResult& result, int localGroup);

    void OnEnable() override;
    void OnDisable() override { listeners.RemoveAll(); }
    void References(ReferenceVisitor& v) override;

private:
    ButtonListeners listeners{this};
};
