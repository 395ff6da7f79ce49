/*
 * Draws the room anew from the session on each Update: the code, the seats, then the choices open
 * to this player. The buttons only pass requests to the session and change no widget themselves,
 * so a new colour or ready state shows once the session's lobby holds it. The colour swatches
 * serve twice, as buttons and as the source of the colours painted on the seats.
 */
#include "friends/UIPanelFriendsLobby.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPalette.h"
#include "friends/FriendsSession.h"

#include <algorithm>
#include <string>

namespace {

// Joins the role and the readiness into one line: "You, host, ready" for this player as a ready
// host, "Host" for another who is not ready yet. "Not ready" is written only when there is no role
// to show; otherwise the missing ", ready" and the muted colour tell it.
std::string SeatState(const online::LobbySeat& seat, bool own)
{
    std::string state = own ? "You" : seat.host ? "Host" : "";
    if (own && seat.host)
        state += ", host";
    if (seat.ready)
        return state.empty() ? "Ready" : state + ", ready";
    return state.empty() ? "Not ready" : state;
}

}

void UIPanelFriendsLobby::OnEnable()
{
    // The lambda copies colour, so each button keeps its own index after the loop has moved on.
    for (int colour = 0; colour < ColourChoices; ++colour)
        listeners.Add(ButtonsColour[colour], [this, colour] { Session->ChooseColour(colour); });
    listeners.Add(ButtonReady, [this] { Session->ToggleReady(); });
    listeners.Add(ButtonStart, [this] { Session->StartBattle(); });
    listeners.Add(ButtonLeave, [this] { Session->Leave(); });
}

void UIPanelFriendsLobby::Update()
{
    // Outside a room the widgets keep what they last showed, and the client is not asked for a
    // code or a lobby.
    if (!Session->InRoom())
        return;
    TextCode->text = Session->Client()->RoomCode();
    ShowSeats();
    ShowChoices();
    TextMessage->text = Session->Message();
}

void UIPanelFriendsLobby::ShowSeats()
{
    const auto& lobby = Session->Client()->Lobby();
    const int own = Session->Client()->Group();
    // Rows follow the lobby's order, not the group numbers; this player's row is found by
    // comparing groups. With two players in the lobby, rows 0 and 1 are filled and the rest wait
    // for a friend.
    for (int i = 0; i < Seats; ++i) {
        const bool taken = i < static_cast<int>(lobby.size());
        const bool mine = taken && lobby[static_cast<std::size_t>(i)].group == own;
        ImageSeatRows[i]->color = mine ? UIPalette::PanelLight : UIPalette::Row;
        // A row can become empty again when the lobby shrinks, so the texts and colours of its
        // last player are overwritten here.
        if (!taken) {
            ImageSeatColours[i]->color = UIPalette::PanelLight;
            TextSeatNames[i]->text = "Waiting for a friend";
            TextSeatNames[i]->color = UIPalette::TextMuted;
            TextSeatStates[i]->text = "";
            continue;
        }
        const online::LobbySeat& seat = lobby[static_cast<std::size_t>(i)];
        // The colour indexes ButtonsColour below, so a value outside 0 to ColourChoices - 1 must
        // not get through; such a seat gets the neutral panel colour.
        const bool known = seat.colour >= 0 && seat.colour < ColourChoices;
        ImageSeatColours[i]->color =
            known ? ButtonsColour[seat.colour]->gameObject->GetComponent<Image>()->color : UIPalette::PanelLight;
        TextSeatNames[i]->text = seat.name;
        TextSeatNames[i]->color = UIPalette::TextLight;
        TextSeatStates[i]->text = SeatState(seat, mine);
        TextSeatStates[i]->color = seat.ready ? UIPalette::Green : UIPalette::TextMuted;
    }
}

void UIPanelFriendsLobby::ShowChoices()
{
    const auto& lobby = Session->Client()->Lobby();
    // Null when this player has no seat in the lobby; each use below tests it first, and the
    // colour and ready buttons then stay off.
    const online::LobbySeat* own = Session->OwnSeat();
    for (int colour = 0; colour < ColourChoices; ++colour) {
        const bool mine = own && own->colour == colour;
        // This player's own colour never counts as taken. If the lobby holds colours 0 and 2 and
        // this player has 2, only swatch 0 is switched off here.
        const bool takenByOther = !mine && std::ranges::find(lobby, colour, &online::LobbySeat::colour) != lobby.end();
        ButtonsColour[colour]->interactable = own && !takenByOther;
        ObjsColourChosen[colour]->SetActive(mine);
    }
    const bool ready = own && own->ready;
    ButtonReady->interactable = own != nullptr;
    // The label names what a press will do, not the present state: a ready player reads "Not
    // ready".
    TextReady->text = ready ? "Not ready" : "Ready";
    ButtonReady->gameObject->GetComponent<Image>()->color = ready ? UIPalette::PanelLight : UIPalette::Green;

    const bool host = own && own->host;
    ButtonStart->gameObject->SetActive(host);
    // CanStart decides this, and the last hint below asks it too, so the button and the hint
    // agree.
    ButtonStart->interactable = Session->CanStart();
    if (!host)
        TextHint->text = "The host starts the battle once everyone is ready";
    else if (lobby.size() < static_cast<std::size_t>(relay::MinPlayers))
        TextHint->text = "Read the code to your friends: 2 to 4 can play";
    else
        TextHint->text = Session->CanStart() ? "Everyone is ready!" : "Waiting for everyone to be ready";
}

void UIPanelFriendsLobby::References(ReferenceVisitor& v)
{
    v.Ref("TextCode", TextCode);
    v.Refs("ImageSeatRows", ImageSeatRows);
    v.Refs("ImageSeatColours", ImageSeatColours);
    v.Refs("TextSeatNames", TextSeatNames);
    v.Refs("TextSeatStates", TextSeatStates);
    v.Refs("ButtonsColour", ButtonsColour);
    v.Refs("ObjsColourChosen", ObjsColourChosen);
    v.Ref("ButtonReady", ButtonReady);
    v.Ref("TextReady", TextReady);
    v.Ref("ButtonStart", ButtonStart);
    v.Ref("ButtonLeave", ButtonLeave);
    v.Ref("TextHint", TextHint);
    v.Ref("TextMessage", TextMessage);
    v.Ref("Session", Session);
}
