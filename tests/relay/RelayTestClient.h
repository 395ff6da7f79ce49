#pragma once
#include "relay/RelayProtocol.h"
#include "relay/WireReader.h"
#include "relay/WireWriter.h"

#include <enet/enet.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// A player's connection to the relay, from a loopback address of its own choice (all of 127/8 is
// loopback, so tests can stand for several machines).
class RelayTestClient {
public:
    explicit RelayTestClient(int port, const char* fromAddress = "127.0.0.1");
    ~RelayTestClient();
    RelayTestClient(const RelayTestClient&) = delete;
    RelayTestClient& operator=(const RelayTestClient&) = delete;

    bool Connected() const { return peer != nullptr; }
    void Send(const relay::WireWriter& message);
    void SendRaw(const std::vector<std::uint8_t>& bytes);
    // The next message of that type, the others before it skipped; empty after two seconds.
    std::optional<std::vector<std::uint8_t>> Next(relay::RelayMessage type);
    // Whether the relay closed this connection within the time given.
    bool ClosedWithin(std::chrono::milliseconds time);
    void Leave();
    // Goes silent without a word, as a lost link does.
    void Vanish();

private:
    void Service(int milliseconds);
    void Take(int milliseconds);

    // Every client of the test answers the relay while any one of them waits, as separate
    // machines would: the tests run single-threaded.
    static std::vector<RelayTestClient*>& Everyone();

    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    bool closed = false;
    std::deque<std::vector<std::uint8_t>> received;
};

// The fields of a Turn message.
struct RelayTurn {
    std::uint32_t turn = 0;
    std::uint8_t left = 0;
    std::vector<std::pair<int, std::vector<relay::Order>>> groups;
};
RelayTurn ReadTurn(const std::vector<std::uint8_t>& message);
