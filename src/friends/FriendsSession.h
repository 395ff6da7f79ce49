#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "online/RelayClient.h"

#include <functional>
#include <future>
#include <memory>
#include <string>

class UIPanel;

// The player's room on the battle relay, from "Create room" or "Join" to the start of its battle:
// the connection (made off the main loop, so that a relay that does not answer never freezes the
// screen), the room and its lobby. It shows the screen the room is at: the lobby once in a room,
// the first panel again, with the reason in Message(), when the room is refused or lost.
class FriendsSession : public Component {
public:
    UIPanel* PanelFriends = nullptr;
    UIPanel* PanelJoin = nullptr;
    UIPanel* PanelLobby = nullptr;

    // Raised once when the host has started the room's battle; the battle then owns the room.
    Event<const online::StartedBattle&> BattleStarted;

    void Create();
    void Join(const std::string& code);
    // Leaves the room (the others are told at once) and closes the connection; a connection
    // still being made is dropped when it comes.
    void Leave();
    void ChooseColour(int colour);
    void ToggleReady();
    // The host's start, once everyone is ready: the arena and seed drawn here, the same for all.
    void StartBattle();

    bool Connecting() const { return pending.valid(); }
    // Reaching the relay or waiting for its answer: no new request until it has come.
    bool Busy() const { return Connecting() || client; }
    bool InRoom() const;
    online::RelayClient* Client() const { return client.get(); }
    // This player in the lobby; null before the lobby shows it.
    const online::LobbySeat* OwnSeat() const;
    // The host may start: 2 to 4 players, every one ready.
    bool CanStart() const;
    // What the player should read now: what is under way or what went wrong; empty for nothing.
    const std::string& Message() const { return message; }
    void SetMessage(std::string text) { message = std::move(text); }

    void Update() override;
    // The game quits in a room: the others are told at once rather than when the relay gives up.
    void OnDestroy() override
    {
        if (client && !started)
            client->Leave();
    }
    void References(ReferenceVisitor& v) override;

private:
    struct Attempt {
        std::unique_ptr<online::RelayClient> client;
        std::string error;
    };
    using Request = std::function<void(online::RelayClient&)>;

    void Connect(Request first);
    void TakeConnection();
    void FollowRoom();
    // Drops the connection and goes back to the first panel, telling the player why.
    void Lose(std::string why);
    void ShowOnly(UIPanel* panel);

    std::unique_ptr<online::RelayClient> client;
    std::future<Attempt> pending;
    Request request;
    bool wanted = false; // the player still waits for the connection under way
    bool colourAsked = false; // the player's own colour asked for once on entering
    bool started = false;
    std::string message;
};
