#pragma once
#include "relay/RelayProtocol.h"

#include <enet/enet.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace relay {

// One room: its lobby, then its battle's turns. The relay never simulates the battle; it only
// collects and forwards each turn's orders, stamped with the sender's group, at a fixed pace.
class Room {
public:
    using Clock = std::chrono::steady_clock;

    Room(std::string code, int maxTurns, std::chrono::milliseconds turnLength);

    const std::string& Code() const { return code; }
    // The group given to the newcomer, or the reason it may not join.
    int Add(ENetPeer* peer, const std::string& name, RefusedReason& refused);
    void Remove(ENetPeer* peer, Clock::time_point now);
    void Ready(ENetPeer* peer, int colour, bool ready);
    void Start(ENetPeer* peer, const std::string& arena, std::uint64_t seed, const std::vector<std::string>& stats,
               Clock::time_point now);
    void Orders(ENetPeer* peer, std::uint32_t turn, int group, const std::vector<Order>& orders);
    void Hash(ENetPeer* peer, std::uint32_t turn, std::uint64_t hash);
    // Closes and sends the turns that are due.
    void Tick(Clock::time_point now);
    // The room can go: nobody is left, or its battle has ended.
    bool Finished() const;
    std::vector<ENetPeer*> Peers() const;
    bool Started() const { return state != State::Lobby; }

private:
    enum class State { Lobby, Battle, Over };
    struct Player {
        ENetPeer* peer = nullptr;
        int group = 0;
        std::string name;
        int colour = 0;
        bool ready = false;
        bool gone = false;
        // The orders of the open turn and of the next one.
        std::vector<Order> orders[2];
    };

    Player* Find(ENetPeer* peer);
    void SendLobby();
    void CloseTurn();
    void End(RelayMessage message, std::uint32_t turn, RefusedReason reason);
    void CompareHashes(std::uint32_t turn);

    std::string code;
    int maxTurns;
    std::chrono::milliseconds turnLength;
    State state = State::Lobby;
    int host = 0;
    std::vector<Player> players; // in group order
    std::uint32_t turn = 0; // the open turn
    Clock::time_point turnEnds;
    std::uint8_t leftThisTurn = 0;
    std::map<std::uint32_t, std::map<int, std::uint64_t>> hashes;
};

}
