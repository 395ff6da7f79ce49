/*
 * Drives real ENet connections to a relay from a single test thread. Whenever one client waits for
 * something, Service also pumps the others through the shared list in Everyone, so their
 * connections keep answering. Take turns ENet events into copied messages in the received queue or
 * into the closed flag, and Next and ClosedWithin poll those two until a deadline. ReadTurn then
 * decodes a message that Next returned.
 */
#include "relay/RelayTestClient.h"

#include <stdexcept>

using namespace relay;

RelayTestClient::RelayTestClient(int port, const char* fromAddress)
{
    ENetAddress from{};
    enet_address_set_host_ip(&from, fromAddress);
    // The port in from stays 0, so the system picks a free one and several clients can share an
    // address.
    host = enet_host_create(&from, 1, 1, 0, 0);
    if (host == nullptr)
        throw std::runtime_error("no client host");
    ENetAddress to{};
    enet_address_set_host_ip(&to, "127.0.0.1");
    to.port = static_cast<enet_uint16>(port);
    peer = enet_host_connect(host, &to, 1, 0);
    ENetEvent event;
    // The order of the tests matters: event holds a value only once enet_host_service has returned
    // more than 0.
    if (peer == nullptr || enet_host_service(host, &event, 2000) <= 0 || event.type != ENET_EVENT_TYPE_CONNECT) {
        if (peer != nullptr)
            enet_peer_reset(peer);
        peer = nullptr;
    }
    Everyone().push_back(this);
}

RelayTestClient::~RelayTestClient()
{
    // The list holds bare pointers, so the client must leave it before its host is destroyed, or
    // another client's Service would use a dead host.
    std::erase(Everyone(), this);
    if (peer != nullptr && !closed)
        enet_peer_reset(peer);
    enet_host_destroy(host);
}

void RelayTestClient::SendRaw(const std::vector<std::uint8_t>& bytes)
{
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    enet_peer_send(peer, 0, packet);
    enet_host_flush(host);
}

void RelayTestClient::Send(const WireWriter& message) { SendRaw(message.Data()); }

std::vector<RelayTestClient*>& RelayTestClient::Everyone()
{
    static std::vector<RelayTestClient*> clients;
    return clients;
}

void RelayTestClient::Service(int milliseconds)
{
    for (RelayTestClient* other : Everyone())
        if (other != this)
            other->Take(0);
    Take(milliseconds);
}

void RelayTestClient::Take(int milliseconds)
{
    ENetEvent event;
    // Only the first call may wait; enet_host_check_events then drains what is already queued
    // without blocking.
    for (int got = enet_host_service(host, &event, static_cast<enet_uint32>(milliseconds)); got > 0;
         got = enet_host_check_events(host, &event)) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            received.emplace_back(event.packet->data, event.packet->data + event.packet->dataLength);
            enet_packet_destroy(event.packet);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            closed = true;
        }
    }
}

std::optional<std::vector<std::uint8_t>> RelayTestClient::Next(RelayMessage type)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (true) {
        while (!received.empty()) {
            std::vector<std::uint8_t> message = std::move(received.front());
            received.pop_front();
            if (!message.empty() && message[0] == static_cast<std::uint8_t>(type))
                return message;
        }
        // Checked only once the queue is empty, so messages that came before a disconnect are
        // still found.
        if (closed || std::chrono::steady_clock::now() >= until)
            return std::nullopt;
        Service(10);
    }
}

bool RelayTestClient::ClosedWithin(std::chrono::milliseconds time)
{
    const auto until = std::chrono::steady_clock::now() + time;
    while (!closed && std::chrono::steady_clock::now() < until)
        Service(10);
    return closed;
}

void RelayTestClient::Leave()
{
    // This only queues the disconnect; the servicing inside ClosedWithin sends it and collects the
    // reply.
    enet_peer_disconnect(peer, 0);
    ClosedWithin(std::chrono::seconds(1));
    closed = true;
}

void RelayTestClient::Vanish()
{
    enet_peer_reset(peer);
    closed = true;
}

RelayTurn ReadTurn(const std::vector<std::uint8_t>& message)
{
    WireReader in(message.data(), message.size());
    in.U8();
    RelayTurn turn;
    turn.turn = in.U32();
    turn.left = in.U8();
    turn.groups.resize(in.U8());
    for (auto& [group, orders] : turn.groups) {
        group = in.U8();
        orders.resize(in.U8());
        // Braces fix the evaluation order left to right, so the two U16 reads fill Order in wire
        // order.
        for (Order& order : orders)
            order = Order{in.U16(), in.U16()};
    }
    if (!in.Ok())
        throw std::runtime_error("a Turn that does not parse");
    return turn;
}
