#pragma once
#include "battle/BattleHud.h"
#include "engine/core/Component.h"
#include "friends/OnlineMissionCredit.h"
#include "friends/OnlinePalette.h"
#include "online/LockstepBattle.h"

#include <memory>
#include <string>

class FriendsSession;
class GameObject;
class GameplayManager;
class HUD;
class MenuPassage;
class OnlineDrag;
class Text;
class UIPanel;
class UIPanelFriendsResult;

// The battle of a room, on the battle screen: the PvP arena of the scene played in lockstep with
// the other games. It stands in for the HUD's battle hand-over while the battle runs, so that the
// simulated league's result panels (and their rating) stay out of it: the battle keeps the
// HUD's strength bar and countdown, its retreat asks whether to leave the room's battle, and its
// end shows this screen's own result. There is no pause and no faster pace: the other games go on.
class FriendsBattle : public Component, public BattleHud {
public:
    static constexpr float NoticeSeconds = 4.0f;
    // A wait for the others' turns longer than this says so.
    static constexpr float WaitNoticeSeconds = 0.5f;
    static constexpr const char* WaitingText = "Waiting for the other players";

    GameplayManager* Gameplay = nullptr;
    HUD* Hud = nullptr;
    MenuPassage* Menu = nullptr;
    FriendsSession* Session = nullptr;
    OnlineDrag* Drag = nullptr;
    UIPanel* PanelLeave = nullptr;
    UIPanelFriendsResult* PanelResult = nullptr;
    GameObject* ObjNotice = nullptr;
    Text* TextNotice = nullptr;

    // Starts the room's battle, which its session has seen begin.
    void Begin();
    // The player gives the battle up; the others play on against the computer.
    void Leave();
    // From the result back to the menu.
    void BackToMenu();
    bool Playing() const { return battle != nullptr; }
    const online::LockstepBattle* Battle() const { return battle.get(); }

    void StartPVPLevelCountDown() override;
    void OnWin() override { }
    void OnLose() override { }
    void Close() override;

    void Update() override;
    void OnDestroy() override;
    void References(ReferenceVisitor& v) override;

private:
    void Ended(const online::LockstepResult& result);
    void GiveBackTheHud();
    void Notice(const std::string& text, float seconds);

    std::unique_ptr<online::LockstepBattle> battle;
    OnlineMissionCredit credit;
    OnlinePalette palette;
    BattleHud* sceneHud = nullptr;
    UIPanel* sceneRetreat = nullptr;
    double noticeUntil = 0.0;
    double waitingSince = -1.0;
    bool closing = false;
};
