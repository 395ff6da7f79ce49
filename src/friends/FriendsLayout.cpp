/*
 * Creates the session of games with friends and its three hidden panels, then links them in both
 * directions. The panels reach the session to make requests, and the session reaches the panels to
 * show the one that fits the room's state. The links are plain pointers set once all four exist,
 * so Build must finish before any of them is used.
 */
#include "friends/FriendsLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "friends/FriendsJoinLayout.h"
#include "friends/FriendsLobbyLayout.h"
#include "friends/FriendsSession.h"
#include "friends/UIPanelFriends.h"
#include "friends/UIPanelFriendsJoin.h"
#include "friends/UIPanelFriendsLobby.h"
#include "ui/Layout.h"

namespace {

constexpr glm::vec2 ChoiceCardSize{940, 900};
constexpr glm::vec2 ChoiceActionSize{720, 150};

UIPanelFriends* BuildChoice(GameObject* canvas)
{
    const PanelFrame frame = UIFactory::CreatePanelFrame(canvas, "PanelFriends", "Play with friends", ChoiceCardSize);
    GameObject* card = frame.card->gameObject;
    auto* panel = frame.AddHiddenBehaviour<UIPanelFriends>();
    panel->ButtonClose = frame.close;
    Text* about =
        Layout::Label(card, "TextAbout", "One of you makes a room and reads its code to the others, who join it.", 38,
                      {70, 130}, {ChoiceCardSize.x - 140, 150}, TextAnchor::MiddleCenter);
    about->bold = false;
    about->color = UIPalette::TextMuted;
    panel->ButtonCreate = UIFactory::CreateButton(card, "ButtonCreate", "Create room", UIPalette::Green);
    Layout::Centred(panel->ButtonCreate, 310, ChoiceActionSize);
    panel->ButtonJoin = UIFactory::CreateButton(card, "ButtonJoin", "Join room", UIPalette::Blue);
    Layout::Centred(panel->ButtonJoin, 490, ChoiceActionSize);
    // The pieces shared with the join panel fill the space under the buttons: Join ends at 640,
    // the dots take 670 to 720 and the message 730 to 860, inside the card's 900.
    panel->ObjConnecting = FriendsJoinLayout::Connecting(card, 670);
    panel->TextMessage = FriendsJoinLayout::Message(card, 730, ChoiceCardSize.x);
    return panel;
}

}

namespace FriendsLayout {

FriendsSession* Build(GameObject* canvas)
{
    // The session has an object of its own rather than living on a panel, so its Update does not
    // depend on which panel is shown.
    auto* session = canvas->world().CreateGameObject("FriendsSession")->AddComponent<FriendsSession>();
    UIPanelFriends* choice = BuildChoice(canvas);
    UIPanelFriendsJoin* join = FriendsJoinLayout::Build(canvas);
    UIPanelFriendsLobby* lobby = FriendsLobbyLayout::Build(canvas);
    choice->Session = join->Session = lobby->Session = session;
    // The session sees them as plain UIPanel and can only show or hide them; what there is to say
    // goes through its Message().
    session->PanelFriends = choice;
    session->PanelJoin = join;
    session->PanelLobby = lobby;
    return session;
}

}
