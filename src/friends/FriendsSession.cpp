/*
 * Takes the player from a request for a room to the start of its battle. Create and Join hand a
 * request to Connect, which reaches the relay on another thread; Update collects the connection on
 * the main loop, sends the request, then polls the client and lets FollowRoom react to refusals,
 * loss, entry and start. Only the main loop touches the session's fields. Once the battle has
 * started Update leaves the client alone, until Leave makes the session ready for another room.
 */
#include "friends/FriendsSession.h"

#include "battle/GameplayManager.h"
#include "battle/MapSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/ui/UIPanel.h"
#include "friends/RelayAddress.h"
#include "friends/RelayName.h"
#include "online/HeroStats.h"
#include "online/LockstepBattle.h"
#include "progress/Progress.h"
#include "relay/RelayProtocol.h"

#include <algorithm>
#include <chrono>

namespace {

// The relay speaks in lower case; the screen starts its sentences with a capital.
std::string Sentence(std::string text)
{
    // Only a to z are changed, so a text that starts with a digit or an accented letter stays as
    // it is.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}

void FriendsSession::Create()
{
    // The name is copied into the request, which runs later, when the connection has come.
    const std::string name = RelayName::Of(Progress::game().UserName);
    message = "Making a room";
    Connect([name](online::RelayClient& relay) { relay.CreateRoom(name); });
}

void FriendsSession::Join(const std::string& code)
{
    const std::string name = RelayName::Of(Progress::game().UserName);
    message = "Looking for room " + code;
    Connect([code, name](online::RelayClient& relay) { relay.JoinRoom(code, name); });
}

void FriendsSession::Connect(Request first)
{
    // One connection at a time. Replacing a pending std::async future would block until its thread
    // ends and freeze the screen. After a Leave the old attempt still counts, until Update has
    // collected it.
    if (Connecting() || client)
        return;
    std::string error;
    const std::string address = RelayAddress::Of(world(), error);
    if (address.empty()) {
        message = "No relay to play through: " + error;
        return;
    }
    request = std::move(first);
    wanted = true;
    // The thread works on its own copy of the address and touches nothing of the session. The
    // explicit launch::async matters: a deferred task would never report ready to the wait_for in
    // Update.
    pending = std::async(std::launch::async, [address] {
        Attempt attempt;
        attempt.client = online::RelayClient::Connect(address, attempt.error);
        return attempt;
    });
}

void FriendsSession::Leave()
{
    // This is how TakeConnection learns that the attempt under way is to be thrown away.
    wanted = false;
    if (client)
        client->Leave();
    client.reset();
    // Clearing both flags lets Update poll the next room's client and lets FollowRoom ask for the
    // player's colour again.
    started = false;
    colourAsked = false;
    message.clear();
    ShowOnly(nullptr);
}

// A client without a code has a connection but no room yet.
bool FriendsSession::InRoom() const { return client && !client->RoomCode().empty(); }

const online::LobbySeat* FriendsSession::OwnSeat() const
{
    if (!InRoom())
        return nullptr;
    const auto& lobby = client->Lobby();
    // The result points into the client's own lobby list, so use it at once and never keep it past
    // the client's reset.
    const auto seat = std::ranges::find(lobby, client->Group(), &online::LobbySeat::group);
    return seat == lobby.end() ? nullptr : &*seat;
}

bool FriendsSession::CanStart() const
{
    const online::LobbySeat* own = OwnSeat();
    if (!own || !own->host)
        return false;
    const auto& lobby = client->Lobby();
    const int players = static_cast<int>(lobby.size());
    // The count matters as much as the readiness: a host alone and ready would pass all_of. The
    // host's own seat is in the list too, so the host must also be ready.
    return players >= relay::MinPlayers && players <= relay::MaxPlayers &&
           std::ranges::all_of(lobby, &online::LobbySeat::ready);
}

void FriendsSession::ChooseColour(int colour)
{
    // Colour and readiness travel together, so the one that does not change is sent again as it
    // stands.
    if (const online::LobbySeat* own = OwnSeat())
        client->SetReady(colour, own->ready);
}

void FriendsSession::ToggleReady()
{
    if (const online::LobbySeat* own = OwnSeat())
        client->SetReady(own->colour, !own->ready);
}

void FriendsSession::Update()
{
    // Waiting zero seconds only asks whether the result is there. The valid() test must come
    // first, since an empty future may not be waited on.
    if (pending.valid() && pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        TakeConnection();
    if (client && !started) {
        client->Poll();
        FollowRoom();
    }
}

void FriendsSession::TakeConnection()
{
    // get() empties the future, so Connecting() is false from here on, whatever the outcome. An
    // unwanted client is destroyed with the attempt on return.
    Attempt attempt = pending.get();
    if (!wanted)
        return;
    if (!attempt.client) {
        message = "Cannot reach the relay: " + attempt.error;
        return;
    }
    client = std::move(attempt.client);
    // The stored request is emptied before it runs, so it is sent once, on this connection alone.
    std::exchange(request, {})(*client);
}

void FriendsSession::FollowRoom()
{
    // Refusals are read before the connection is checked, so a refusal followed by a closed
    // connection still shows its own reason.
    while (std::optional<online::Refusal> refusal = client->TakeRefusal()) {
        message = Sentence(refusal->text);
        // Refused at the door: the player may try again with another code.
        if (!InRoom()) {
            // The loop's condition uses the client, so the return must follow the reset.
            client.reset();
            return;
        }
    }
    if (!client->Connected()) {
        Lose("The connection to the relay was lost" + (client->Lost().empty() ? "" : ": " + client->Lost()));
        return;
    }
    if (!InRoom())
        return;
    // IsShown makes this happen on entering rather than every frame, which would wipe later
    // messages.
    if (PanelLobby && !PanelLobby->IsShown()) {
        message.clear();
        ShowOnly(PanelLobby);
        Log::Info("[Friends] In room " + client->RoomCode() + " as player " + std::to_string(client->Group()));
    }
    const online::LobbySeat* own = OwnSeat();
    if (own && !colourAsked) {
        // The relay hands out the first free colour; the player's own is asked for when free.
        colourAsked = true;
        const int wish = Progress::game().IdColor;
        const auto& lobby = client->Lobby();
        // With wish 3 and seats in colours 0 and 1, colour 3 is asked for; if another seat has 3,
        // the player keeps the one given.
        if (wish >= 0 && wish < relay::Colours && wish != own->colour &&
            std::ranges::find(lobby, wish, &online::LobbySeat::colour) == lobby.end())
            client->SetReady(wish, own->ready);
    }
    if (client->Started()) {
        // Set before the listeners run, so Update and OnDestroy already leave the client to the
        // battle.
        started = true;
        ShowOnly(nullptr);
        BattleStarted.Invoke(*client->Started());
    }
}

void FriendsSession::Lose(std::string why)
{
    // The reason comes by value, so it outlives the client whose text it may quote. The started
    // flag needs no reset, as this runs only before a battle.
    client.reset();
    colourAsked = false;
    ShowOnly(PanelFriends);
    message = std::move(why);
}

void FriendsSession::ShowOnly(UIPanel* panel)
{
    // With null every panel is hidden. Panels that were not set are skipped.
    for (UIPanel* each : {PanelFriends, PanelJoin, PanelLobby})
        if (each && each != panel)
            each->Hide();
    if (panel)
        panel->Show();
}

void FriendsSession::References(ReferenceVisitor& v)
{
    v.Ref("PanelFriends", PanelFriends);
    v.Ref("PanelJoin", PanelJoin);
    v.Ref("PanelLobby", PanelLobby);
}

void FriendsSession::StartBattle()
{
    // Checked again at the press, since the lobby may have changed since the button was last
    // drawn.
    if (!CanStart())
        return;
    const GameplayManager* gameplay = GameplayManager::HasInstance() ? GameplayManager::Instance() : nullptr;
    const int arenas =
        gameplay && gameplay->MapSettings() ? static_cast<int>(gameplay->MapSettings()->PVPLevelSettings.size()) : 0;
    if (arenas == 0) {
        message = "This game has no arena to play";
        return;
    }
    Random& random = Random::Global();
    const auto half = [&random] { return static_cast<std::uint64_t>(random.Range(0, 1 << 30)); };
    // The draws are laid side by side to fill 64 bits: 30 from bit 34 up, 30 from bit 4 up and 4
    // at the bottom. The finished seed is what gets sent, so the order in which C++ evaluates the
    // draws does not matter.
    const std::uint64_t seed = half() << 34 | half() << 4 | static_cast<std::uint64_t>(random.Range(0, 16));
    // Friends play even: nobody's heroes count, so nobody starts ahead.
    const std::vector<std::string> stats(client->Lobby().size(), online::HeroStats{}.Write());
    // The arena follows from the seed and the number of arenas. Nothing starts here: the host
    // enters the battle like the others, when FollowRoom sees Started().
    client->StartBattle(online::LockstepBattle::ArenaName(online::LockstepBattle::ArenaOf(seed, arenas)), seed, stats);
}
