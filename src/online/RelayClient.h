#pragma once
#include "online/LobbySeat.h"
#include "online/Refusal.h"
#include "online/RelayTurn.h"
#include "online/StartedBattle.h"
#include "relay/RelayProtocol.h"
#include "relay/WireWriter.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _ENetHost;
struct _ENetPeer;

namespace online {

// The game's one connection to a battle relay (ENet over UDP). Requests go out at once; what the
// relay says is taken in by Poll(), which never blocks, once a frame, on the thread that owns the
// client. A message from the relay that does not parse ends the connection: a relay that speaks
// another protocol cannot run a battle.
class RelayClient {
public:
    static constexpr int DefaultConnectMilliseconds = 3000;

    // A connection to "host:port" (an IPv4 address or a name), or nothing and why not in error.
    // Waits at most connectMilliseconds for the relay to answer.
    static std::unique_ptr<RelayClient> Connect(std::string_view hostPort, std::string& error,
                                                int connectMilliseconds = DefaultConnectMilliseconds);
    ~RelayClient();
    RelayClient(const RelayClient&) = delete;
    RelayClient& operator=(const RelayClient&) = delete;

    void CreateRoom(std::string_view name);
    void JoinRoom(std::string_view code, std::string_view name);
    void SetReady(int colour, bool ready);
    // Host only, with every player ready: stats holds each player's hero, in group order.
    void StartBattle(std::string_view arena, std::uint64_t seed, const std::vector<std::string>& stats);
    // This player's orders for a turn the relay still has open (the open one or the next).
    void SendOrders(std::uint32_t turn, const std::vector<relay::Order>& orders);
    void SendHash(std::uint32_t turn, std::uint64_t hash);
    // Says goodbye, so the others learn at once that this player left.
    void Leave();
    // Lets the connection go without a word, as a lost link or a killed game does: the relay
    // learns it from the silence.
    void Abandon() { Drop("the connection was abandoned"); }

    void Poll();

    bool Connected() const { return peer != nullptr; }
    // Why the connection ended, once it has.
    const std::string& Lost() const { return lost; }
    const std::string& RoomCode() const { return roomCode; }
    // This player's group in its room; 0 before joining.
    int Group() const { return group; }
    const std::vector<LobbySeat>& Lobby() const { return lobby; }
    const std::optional<StartedBattle>& Started() const { return started; }
    // The turns received since the last call, in order.
    std::vector<RelayTurn> TakeTurns();
    // The newest turn received; nothing before the first.
    std::optional<std::uint32_t> LastTurn() const { return lastTurn; }
    // The turn whose hashes differed: the battle is over for everyone.
    const std::optional<std::uint32_t>& Desync() const { return desync; }
    std::optional<Refusal> TakeRefusal();

private:
    RelayClient(_ENetHost* host, _ENetPeer* peer) : host(host), peer(peer) { }
    void Send(const relay::WireWriter& message);
    // False when the message does not parse.
    bool Receive(const std::uint8_t* data, std::size_t size);
    void Drop(std::string why);

    _ENetHost* host = nullptr;
    _ENetPeer* peer = nullptr;
    std::string lost;
    std::string roomCode;
    int group = 0;
    std::vector<LobbySeat> lobby;
    std::optional<StartedBattle> started;
    std::vector<RelayTurn> turns;
    std::optional<std::uint32_t> lastTurn;
    std::optional<std::uint32_t> desync;
    std::deque<Refusal> refusals;
};

}
