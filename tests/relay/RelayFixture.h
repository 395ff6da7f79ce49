#pragma once
#include "relay/RelayServer.h"
#include "relay/RelayTestClient.h"

#include <memory>
#include <string>
#include <thread>

// A relay on a free loopback port, served on a thread of its own for one test.
class RelayFixture {
public:
    explicit RelayFixture(relay::RelayOptions options = TestOptions());
    ~RelayFixture();
    RelayFixture(const RelayFixture&) = delete;
    RelayFixture& operator=(const RelayFixture&) = delete;

    static relay::RelayOptions TestOptions();
    int Port() const { return server.Port(); }
    // A player in the room of that code (a new room when empty); its group in *group.
    std::unique_ptr<RelayTestClient> Player(const std::string& name, std::string& code, int* group = nullptr);
    // count players in a room, every one ready, and the battle started by the first.
    std::vector<std::unique_ptr<RelayTestClient>> Battle(int count);

private:
    relay::RelayServer server;
    std::thread serving;
};

struct LobbyEntry {
    int group = 0;
    std::string name;
    int colour = 0;
    bool ready = false;
    bool host = false;
};
std::vector<LobbyEntry> ReadLobby(const std::vector<std::uint8_t>& message);

relay::WireWriter JoinMessage(const std::string& code, const std::string& name);
relay::WireWriter OrdersMessage(std::uint32_t turn, int group, const std::vector<relay::Order>& orders);
relay::WireWriter ReadyMessage(int colour, bool ready);
relay::WireWriter StartMessage(int players);
