/*
 * Builds the room battle's screen in code and wires it up: a drag layer, a notice and two panels
 * on the HUD's canvas, and a FriendsBattle component that holds pointers to them. All four start
 * hidden, and FriendsBattle shows them as the battle goes on. Control comes back through
 * callbacks: the session's start event calls Begin, the leave panel calls Leave and the result
 * panel calls BackToMenu.
 */
#include "friends/FriendsBattleLayout.h"

#include "battle/GameplayManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "friends/FriendsBattle.h"
#include "friends/FriendsSession.h"
#include "friends/OnlineDrag.h"
#include "friends/UIPanelFriendsLeave.h"
#include "friends/UIPanelFriendsResult.h"
#include "hud/HUD.h"
#include "replay/BattleReportLayout.h"
#include "ui/Layout.h"

namespace {

constexpr float BattleCardWidth = 900.0f;
constexpr float BattleButtonWidth = 720.0f;
constexpr float NoticeTop = 150.0f; // under the strength bar
constexpr glm::vec2 NoticeSize{900, 100};

// Centres a button on its card: (900 - 720) / 2 leaves 90 on each side.
float BattleButtonLeft() { return (BattleCardWidth - BattleButtonWidth) / 2; }

OnlineDrag* BuildDrag(GameObject* canvas, GameplayManager& gameplay)
{
    // Seen by the pointer, not by the eye: it only keeps the presses off the board.
    Image* layer = UIFactory::CreateImage(canvas, "OnlineDrag", nullptr, Color::Clear());
    layer->rectTransform().Stretch();
    // Placed first among the canvas's children so that the HUD's own controls come after it and
    // are not covered by this full-screen layer.
    layer->gameObject->SetAsFirstSibling();
    layer->gameObject->SetActive(false);
    auto* drag = layer->gameObject->AddComponent<OnlineDrag>();
    drag->Gameplay = &gameplay;
    return drag;
}

Text* BuildNotice(GameObject* canvas)
{
    Image* tag = UIFactory::CreatePanel(canvas, "ObjOnlineNotice", UIPalette::Panel.WithAlpha(0.9f), 2.0f);
    // Neither the tag nor its text takes the pointer, so the notice does not block presses on what
    // lies beneath it.
    tag->raycastTarget = false;
    Layout::Centred(tag, NoticeTop, NoticeSize);
    // 30 of margin on each side: the text is 840 wide in a tag of 900.
    Text* text = Layout::Label(tag->gameObject, "TextNotice", "", 40, {30, 0}, {NoticeSize.x - 60, NoticeSize.y},
                               TextAnchor::MiddleCenter);
    text->raycastTarget = false;
    tag->gameObject->SetActive(false);
    return text;
}

UIPanelFriendsLeave* BuildLeave(GameObject* canvas)
{
    const PanelFrame frame =
        UIFactory::CreatePanelFrame(canvas, "PanelFriendsLeave", "Leave the battle?", {BattleCardWidth, 720}, false);
    GameObject* card = frame.card->gameObject;
    auto* panel = frame.AddHiddenBehaviour<UIPanelFriendsLeave>();
    Text* warning = Layout::Label(card, "TextWarning", "Your friends play on, with the computer on your side.", 42,
                                  {40, 150}, {BattleCardWidth - 80, 200}, TextAnchor::MiddleCenter);
    warning->bold = false;
    panel->ButtonStay = UIFactory::CreateButton(card, "ButtonStay", "Keep fighting", UIPalette::Green);
    // Rows are placed by hand: this button ends at 520, the next runs from 550 to 670, and 50
    // remain below it on the 720 high card. A change to one height means moving what follows.
    Layout::At(panel->ButtonStay, {BattleButtonLeft(), 390}, {BattleButtonWidth, 130});
    panel->ButtonLeave = UIFactory::CreateButton(card, "ButtonLeave", "Leave", UIPalette::Red);
    Layout::At(panel->ButtonLeave, {BattleButtonLeft(), 550}, {BattleButtonWidth, 120});
    return panel;
}

UIPanelFriendsResult* BuildResult(GameObject* canvas)
{
    constexpr float report = BattleReportLayout::Height;
    // The card grows with the report: that starts at 510, the close button 30 below its end, and
    // 40 remain under the button.
    const PanelFrame frame =
        UIFactory::CreatePanelFrame(canvas, "PanelFriendsResult", "", {BattleCardWidth, 700 + report}, false);
    GameObject* card = frame.card->gameObject;
    auto* panel = frame.AddHiddenBehaviour<UIPanelFriendsResult>();
    // The frame's title is created empty and handed to the panel, so its text can be set for each
    // result.
    panel->TextTitle = frame.title;
    panel->ImageBadge = UIFactory::CreateCircle(card, "Badge", UIPalette::Gold, 200);
    Layout::Centred(panel->ImageBadge, 130, {200, 200});
    panel->ImageBadgeMark = UIFactory::CreateIcon(panel->ImageBadge->gameObject, "Icon", SpriteLibrary::Star(), 110);
    panel->TextMessage =
        Layout::Label(card, "TextMessage", "", 44, {50, 350}, {BattleCardWidth - 100, 150}, TextAnchor::MiddleCenter);
    panel->Report = BattleReportLayout::Build(card, {60, 510});
    panel->ButtonClose = UIFactory::CreateButton(card, "ButtonClose", "Menu", UIPalette::Blue);
    Layout::At(panel->ButtonClose, {BattleButtonLeft(), 540 + report}, {BattleButtonWidth, 120});
    return panel;
}

}

namespace FriendsBattleLayout {

FriendsBattle* Build(HUD& hud, GameplayManager& gameplay, MenuPassage& menu, FriendsSession& session)
{
    GameObject* canvas = hud.gameObject;
    // On an object of its own, not on the canvas, because Begin switches the HUD's object off
    // while it sets the battle up.
    auto* screen = canvas->world().CreateGameObject("FriendsBattle")->AddComponent<FriendsBattle>();
    screen->Gameplay = &gameplay;
    screen->Hud = &hud;
    screen->Menu = &menu;
    screen->Session = &session;
    screen->Drag = BuildDrag(canvas, gameplay);
    screen->TextNotice = BuildNotice(canvas);
    // The tag is the text's direct parent in BuildNotice. FriendsBattle switches this object, so
    // background and text appear and vanish together.
    screen->ObjNotice = &screen->TextNotice->transform().parent()->gameObject;
    UIPanelFriendsLeave* leave = BuildLeave(canvas);
    leave->LeaveBattle = [screen] { screen->Leave(); };
    screen->PanelLeave = leave;
    screen->PanelResult = BuildResult(canvas);
    screen->PanelResult->CloseBattle = [screen] { screen->BackToMenu(); };
    // The event's details are not needed, as Begin takes the client from the session. A repeated
    // event does nothing while a battle is still held.
    session.BattleStarted.Add([screen](const online::StartedBattle&) { screen->Begin(); });
    return screen;
}

}
