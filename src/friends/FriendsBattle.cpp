#include "friends/FriendsBattle.h"

#include "battle/GameplayManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPanel.h"
#include "friends/FriendsSession.h"
#include "friends/OnlineDrag.h"
#include "friends/UIPanelFriendsResult.h"
#include "hud/HUD.h"
#include "hud/MenuPassage.h"
#include "replay/ReplayHash.h"
#include "world/ColorSettingsGlobal.h"

void FriendsBattle::Begin()
{
    if (battle || !Session->Client())
        return;
    // The HUD shows the PvP controls (the retreat, no pause, no pace) from the PvP flag.
    GameplayManager::IS_SINGLE_PLAYER = false;
    sceneHud = Gameplay->HUD;
    Gameplay->HUD = this;
    sceneRetreat = Hud->PanelPVPRetreat;
    Hud->PanelPVPRetreat = PanelLeave;

    battle = std::make_unique<online::LockstepBattle>(*Session->Client(), *Gameplay);
    battle->Ended.Add([this](const online::LockstepResult& result) { Ended(result); });
    battle->PlayerLeftBattle.Add([this](const online::PlayerLeft& left) {
        const std::string who = left.name.empty() ? "A player" : left.name;
        Notice(left.group == battle->LocalGroup() ? "The computer plays your side now"
                                                  : who + " left: the computer plays for them",
               NoticeSeconds);
    });
    // This player's own fall ends its battle, and the result panel says so.
    battle->PlayerOut.Add([this](const online::PlayerLeft& out) {
        if (out.group == battle->LocalGroup())
            return;
        const std::string who = out.name.empty() ? std::string("A player") : out.name;
        Notice(who + " is out", NoticeSeconds);
        // The board as the fallen player's game ended on it, for a bug report to set beside that
        // game's last line.
        Log::Info("[Friends] " + who + " is out after " + std::to_string(battle->Steps()) + " steps: board hash " +
                  std::to_string(ReplayHash::Of(*Gameplay, battle->Steps())));
    });
    credit.Begin(battle->LocalGroup());
    if (ColorSettingsGlobal::HasInstance())
        palette.Apply(*ColorSettingsGlobal::Instance(), battle->Start());
    Drag->Battle = battle.get();
    Drag->OrdersGiven = 0;
    Drag->gameObject->SetActive(true);
    Hud->gameObject->SetActive(false); // so that it wakes with the PvP controls
    Menu->ShowMenu(false);
    Menu->ShowHud(true);
    // A start this game cannot play (another version's arena) has ended the battle already.
    if (const auto& result = battle->Result())
        Ended(*result);
}

void FriendsBattle::StartPVPLevelCountDown()
{
    // The HUD woke before the board was set up: its strength bar takes the sides' colours now.
    Hud->InitProgressBar();
    Hud->StartPVPLevelCountDown();
}

void FriendsBattle::Close()
{
    // The battle gave itself up (the internet went away): the others play on without us.
    if (battle && !battle->Result())
        battle->Leave();
}

void FriendsBattle::Leave()
{
    if (battle)
        battle->Leave();
}

void FriendsBattle::Ended(const online::LockstepResult& result)
{
    if (closing)
        return;
    // What a bug report needs to set this game beside the others of the room.
    Log::Info("[Friends] The battle ended (" + result.message + ") after " + std::to_string(result.steps) +
              " steps: board hash " + std::to_string(result.hash) + ", " +
              std::to_string(battle->Recording().orders.size()) + " players' orders carried out, " +
              std::to_string(Drag->OrdersGiven) + " given here");
    credit.End(result);
    palette.Restore();
    GiveBackTheHud();
    Drag->gameObject->SetActive(false);
    Drag->Battle = nullptr;
    ObjNotice->SetActive(false);
    PanelLeave->Hide();
    if (result.kind == online::LockstepResult::Kind::Left)
        BackToMenu();
    else
        PanelResult->Show(result, battle->LocalGroup());
}

void FriendsBattle::GiveBackTheHud()
{
    if (sceneHud)
        Gameplay->HUD = std::exchange(sceneHud, nullptr);
    if (sceneRetreat)
        Hud->PanelPVPRetreat = std::exchange(sceneRetreat, nullptr);
}

void FriendsBattle::BackToMenu()
{
    // The battle's own events may still be on the stack: it and its room go once they are done.
    Invoke(
        [this] {
            battle.reset();
            Session->Leave();
        },
        0.0f);
    Hud->Close();
}

void FriendsBattle::Notice(const std::string& text, float seconds)
{
    TextNotice->text = text;
    ObjNotice->SetActive(true);
    noticeUntil = Time::unscaledTime() + seconds;
}

void FriendsBattle::Update()
{
    if (!battle || battle->Result())
        return;
    // The others' turns are late: the battle waits for them rather than guess.
    if (battle->Stalled() && Gameplay->IsGameActive) {
        if (waitingSince < 0)
            waitingSince = Time::unscaledTime();
        // News of a player (out, left) stays up its time: the wait is told once it has gone.
        else if (Time::unscaledTime() - waitingSince > WaitNoticeSeconds &&
                 (!ObjNotice->activeSelf() || TextNotice->text == WaitingText))
            Notice(WaitingText, WaitNoticeSeconds);
    } else {
        waitingSince = -1.0;
    }
    if (ObjNotice->activeSelf() && Time::unscaledTime() > noticeUntil)
        ObjNotice->SetActive(false);
}

void FriendsBattle::OnDestroy()
{
    // The game quits in battle: the battle says goodbye to the others, and nothing else is shown.
    closing = true;
    battle.reset();
    palette.Restore();
    GiveBackTheHud();
}

void FriendsBattle::References(ReferenceVisitor& v)
{
    v.Ref("Gameplay", Gameplay);
    v.Ref("Hud", Hud);
    v.Ref("Menu", Menu);
    v.Ref("Session", Session);
    v.Ref("Drag", Drag);
    v.Ref("PanelLeave", PanelLeave);
    v.Ref("PanelResult", PanelResult);
    v.Ref("ObjNotice", ObjNotice);
    v.Ref("TextNotice", TextNotice);
}
