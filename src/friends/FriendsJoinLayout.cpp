/*
 * Builds the hidden panel where a player types a room's code, and lends two of its pieces, the
 * loading dots and the message line, to other friends panels. Build stores each widget the panel
 * works with in the fields of UIPanelFriendsJoin. It connects no presses and sets no Session, so
 * the caller must link the panel to a session.
 */
#include "friends/FriendsJoinLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LoadingDots.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "friends/UIPanelFriendsJoin.h"
#include "relay/RelayProtocol.h"
#include "ui/Layout.h"

namespace {

constexpr glm::vec2 JoinCardSize{940, 900};

}

namespace FriendsJoinLayout {

GameObject* Connecting(GameObject* card, float top)
{
    // The dots start switched off, so whoever holds the returned object must activate it while a
    // connection is under way.
    RectTransform* area = UIFactory::CreateRect(card, "ObjConnecting");
    Layout::Centred(area, top, {220, 50});
    LoadingDots::Create(area->gameObject, "Dots", UIPalette::TextLight, 36);
    area->gameObject->SetActive(false);
    return area->gameObject;
}

Text* Message(GameObject* card, float top, float cardWidth)
{
    // The text keeps 50 units free on either side: a card 940 wide gives a line of 840.
    Text* message =
        Layout::Label(card, "TextMessage", "", 38, {50, top}, {cardWidth - 100, 130}, TextAnchor::MiddleCenter);
    message->color = UIPalette::Gold;
    return message;
}

UIPanelFriendsJoin* Build(GameObject* canvas)
{
    const PanelFrame frame = UIFactory::CreatePanelFrame(canvas, "PanelFriendsJoin", "Join a room", JoinCardSize);
    GameObject* card = frame.card->gameObject;
    auto* panel = frame.AddHiddenBehaviour<UIPanelFriendsJoin>();
    panel->ButtonClose = frame.close;
    Text* caption = Layout::Label(card, "CaptionCode", "The room's code: six letters", 38, {0, 140},
                                  {JoinCardSize.x, 70}, TextAnchor::MiddleCenter);
    caption->bold = false;
    caption->color = UIPalette::TextMuted;
    panel->InputCode = UIFactory::CreateInputField(card, "InputCode", "ABCDEF");
    // The limit follows the protocol, but the caption's "six letters" and the sample code are
    // written by hand and must change along with it.
    panel->InputCode->characterLimit = static_cast<int>(relay::RoomCodeLength);
    panel->InputCode->textComponent->fontSize = 96;
    panel->InputCode->textComponent->alignment = TextAnchor::MiddleCenter;
    // The placeholder is held as a more general graphic, hence the cast. It gets the size and
    // alignment of the typed text, so the two match when one replaces the other.
    if (auto* placeholder = dynamic_cast<Text*>(panel->InputCode->placeholder)) {
        placeholder->fontSize = 96;
        placeholder->alignment = TextAnchor::MiddleCenter;
    }
    Layout::Centred(panel->InputCode, 230, {620, 160});
    panel->ButtonJoin = UIFactory::CreateButton(card, "ButtonJoin", "Join", UIPalette::Green);
    Layout::Centred(panel->ButtonJoin, 440, {720, 150});
    panel->ObjConnecting = Connecting(card, 630);
    panel->TextMessage = Message(card, 690, JoinCardSize.x);
    return panel;
}

}
