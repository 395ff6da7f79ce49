#pragma once
#include "relay/JoinLimiter.h"
#include "relay/RelayOptions.h"
#include "relay/Room.h"

#include <enet/enet.h>

#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>

namespace relay {

// territories-relay: the rooms of online battles, over ENet on one UDP port. Run() serves on the
// calling thread until Stop(), which any thread may call.
class RelayServer {
public:
    explicit RelayServer(const RelayOptions& options);
    ~RelayServer();
    RelayServer(const RelayServer&) = delete;
    RelayServer& operator=(const RelayServer&) = delete;

    int Port() const { return port; }
    void Run();
    void Stop() { stopping = true; }

private:
    struct Connection {
        std::uint32_t address = 0;
        Room* room = nullptr;
        JoinLimiter::Clock::time_point windowStart;
        int messagesInWindow = 0;
    };

    void Connect(ENetPeer* peer);
    void Disconnect(ENetPeer* peer);
    void Receive(ENetPeer* peer, const ENetPacket& packet);
    // False when the message does not parse: the sender is dropped.
    bool Handle(ENetPeer* peer, Connection& connection, const ENetPacket& packet);
    void Enter(ENetPeer* peer, Connection& connection, std::uint8_t version, const std::string& code,
               const std::string& name);
    void Tick();
    void Close(std::string code);
    void Drop(ENetPeer* peer);

    RelayOptions options;
    ENetHost* host = nullptr;
    int port = 0;
    std::atomic<bool> stopping{false};
    JoinLimiter joins;
    std::unordered_map<std::string, std::unique_ptr<Room>> rooms;
    std::unordered_map<ENetPeer*, Connection> connections;
    std::unordered_map<std::uint32_t, int> perAddress;
};

}
