/*
 * Runs the relay on a single thread: Run takes ENet events, passes them to Connect, Disconnect or
 * Receive, and then lets Tick advance the rooms. Receive enforces the limits and Handle parses a
 * message and forwards it to the sender's room. The rooms, connections and per-address counts are
 * touched without locks, so they belong to the thread in Run; only the stop flag is atomic. A
 * connection points at its room without owning it, and Close clears those pointers before it
 * destroys the room.
 */
#include "relay/RelayServer.h"

#include "relay/RelaySend.h"
#include "relay/RoomCode.h"
#include "relay/WireReader.h"

#include <algorithm>
#include <stdexcept>

namespace relay {

namespace {
using Clock = JoinLimiter::Clock;

// 1 to most printable ASCII characters: what every game shows as it is (names, the arena).
bool IsPrintable(const std::string& text, std::size_t most)
{
    // Bytes above 127 fail whether char is signed or not: they are either negative or greater than
    // '~'.
    return !text.empty() && text.size() <= most &&
           std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
}
}

RelayServer::RelayServer(const RelayOptions& options) : options(options), joins(options.joinBurst, options.joinInterval)
{
    StartEnet();
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, options.host.c_str()) != 0)
        throw std::invalid_argument("not an IPv4 address: " + options.host);
    address.port = static_cast<enet_uint16>(options.port);
    host = enet_host_create(&address, static_cast<std::size_t>(options.maxPeers), 1, 0, 0);
    if (host == nullptr)
        throw std::runtime_error("cannot listen on " + options.host + ":" + std::to_string(options.port));
    // Bounds what a peer may make the relay hold while a packet is still arriving. A packet a
    // little over the protocol's limit still arrives whole, so its sender is dropped at once;
    // ENet refuses larger ones unacknowledged, and their sender's link times out.
    host->maximumPacketSize = 16 * MaxMessageBytes;
    host->maximumWaitingData = 64 * MaxMessageBytes;
    // Reads the port back from the socket, since with port 0 the system picks it.
    ENetAddress bound{};
    enet_socket_get_address(host->socket, &bound);
    port = bound.port;
}

RelayServer::~RelayServer() { enet_host_destroy(host); }

void RelayServer::Run()
{
    while (!stopping) {
        ENetEvent event;
        // Short waits: the turns close on time and Stop() is seen soon.
        int got = enet_host_service(host, &event, 5);
        // Handles every event already queued before the rooms tick, so orders that have arrived
        // can still enter the open turn.
        while (got > 0) {
            switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                Connect(event.peer);
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                Disconnect(event.peer);
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                Receive(event.peer, *event.packet);
                // A received packet belongs to the receiver. Handle copies what it keeps, so the
                // packet can go at once.
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_NONE:
                break;
            }
            got = enet_host_check_events(host, &event);
        }
        Tick();
    }
    // Sends what is still queued, which no further service call would do after the loop.
    enet_host_flush(host);
}

void RelayServer::Connect(ENetPeer* peer)
{
    const std::uint32_t address = peer->address.host;
    if (perAddress[address] >= options.perAddress) {
        // This gives no disconnect event, and none is needed: the peer was neither counted nor
        // added to the connections.
        enet_peer_disconnect_now(peer, 0);
        return;
    }
    ++perAddress[address];
    const auto drop = static_cast<enet_uint32>(options.dropAfter.count());
    // With minimum and maximum equal, a silent peer is given up after dropAfter however slow its
    // link is; the 0 keeps ENet's default retry limit.
    enet_peer_timeout(peer, 0, drop, drop);
    connections[peer] = Connection{.address = address, .windowStart = Clock::now()};
}

void RelayServer::Disconnect(ENetPeer* peer)
{
    const auto found = connections.find(peer);
    if (found == connections.end())
        return;
    // The room must let go of the peer first. Close then sees only the remaining peers, which are
    // all in the connections, so its lookup inserts nothing and the iterator here stays valid.
    if (Room* room = found->second.room) {
        room->Remove(peer, Clock::now());
        if (room->Finished())
            Close(room->Code());
    }
    // Erasing at zero keeps the table to addresses that are connected now.
    if (--perAddress[found->second.address] == 0)
        perAddress.erase(found->second.address);
    connections.erase(found);
}

void RelayServer::Drop(ENetPeer* peer)
{
    // The bookkeeping is done by hand because enet_peer_disconnect_now raises no event on this
    // side.
    Disconnect(peer);
    enet_peer_disconnect_now(peer, 0);
}

void RelayServer::Receive(ENetPeer* peer, const ENetPacket& packet)
{
    const auto found = connections.find(peer);
    if (found == connections.end())
        return;
    Connection& connection = found->second;
    const Clock::time_point now = Clock::now();
    // A fixed window, restarted by the first message that comes a second or more after its start.
    // With a limit of 100, the 101st message within one window drops the sender.
    if (now - connection.windowStart >= std::chrono::seconds(1)) {
        connection.windowStart = now;
        connection.messagesInWindow = 0;
    }
    if (++connection.messagesInWindow > options.messagesPerSecond || packet.dataLength > MaxMessageBytes ||
        !Handle(peer, connection, packet))
        Drop(peer);
}

// Each case reads its whole message and checks the reader once before acting, so a truncated
// message changes nothing. A well-formed message that does not suit the sender's state, such as
// Ready without a room or Join while in one, is ignored and keeps the connection.
bool RelayServer::Handle(ENetPeer* peer, Connection& connection, const ENetPacket& packet)
{
    WireReader in(packet.data, packet.dataLength);
    const auto type = static_cast<ClientMessage>(in.U8());
    Room* room = connection.room;
    switch (type) {
    case ClientMessage::Create:
    case ClientMessage::Join: {
        const std::uint8_t version = in.U8();
        const std::string code = type == ClientMessage::Join ? in.Bytes(RoomCodeLength) : std::string();
        const std::string name = in.String();
        if (!in.Ok())
            return false;
        if (room == nullptr)
            Enter(peer, connection, version, code, name);
        return true;
    }
    case ClientMessage::Ready: {
        const std::uint8_t colour = in.U8();
        const std::uint8_t ready = in.U8();
        if (!in.Ok())
            return false;
        if (room != nullptr)
            room->Ready(peer, colour, ready != 0);
        return true;
    }
    case ClientMessage::Start: {
        const std::string arena = in.String();
        const std::uint64_t seed = in.U64();
        // The count comes from the message and can be up to 255; the check below refuses more than
        // four before the room sees them.
        std::vector<std::string> stats(in.U8());
        for (std::string& s : stats)
            s = in.Blob();
        const bool bounded = IsPrintable(arena, MaxArenaBytes) && stats.size() <= MaxPlayers &&
                             std::ranges::all_of(stats, [](const std::string& s) { return s.size() <= MaxStatsBytes; });
        if (!in.Ok() || !bounded)
            return false;
        if (room != nullptr)
            room->Start(peer, arena, seed, stats, Clock::now());
        return true;
    }
    case ClientMessage::Orders: {
        const std::uint32_t turn = in.U32();
        const std::uint8_t group = in.U8();
        std::vector<Order> orders(in.U8());
        for (Order& order : orders)
            order = Order{in.U16(), in.U16()};
        if (!in.Ok())
            return false;
        if (room != nullptr)
            room->Orders(peer, turn, group, orders);
        return true;
    }
    case ClientMessage::Hash: {
        const std::uint32_t turn = in.U32();
        const std::uint64_t hash = in.U64();
        if (!in.Ok())
            return false;
        if (room != nullptr) {
            room->Hash(peer, turn, hash);
            // A differing hash ends the battle at once, so the room is closed here and the local
            // pointer must not be used after it.
            if (room->Finished())
                Close(room->Code());
        }
        return true;
    }
    }
    return false;
}

void RelayServer::Enter(ENetPeer* peer, Connection& connection, std::uint8_t version, const std::string& code,
                        const std::string& name)
{
    // Checked before the limiter, so a wrong version uses up no attempt; a bad name or an unknown
    // code does.
    if (version != ProtocolVersion) {
        SendRefused(peer, RefusedReason::BadVersion, "the relay speaks protocol version 1");
        return;
    }
    if (!joins.Allow(connection.address, Clock::now())) {
        SendRefused(peer, RefusedReason::TooManyJoins, "too many attempts: wait a few seconds");
        return;
    }
    if (!IsPrintable(name, MaxNameBytes)) {
        SendRefused(peer, RefusedReason::BadName, "a name is 1 to 16 printable characters");
        return;
    }
    Room* room = nullptr;
    // Handle passes an empty code for Create.
    if (code.empty()) {
        if (rooms.size() >= static_cast<std::size_t>(options.maxRooms)) {
            SendRefused(peer, RefusedReason::TooManyRooms, "the relay is full");
            return;
        }
        std::string fresh = NewRoomCode();
        while (rooms.contains(fresh))
            fresh = NewRoomCode();
        room = rooms.emplace(fresh, std::make_unique<Room>(fresh, options.maxTurns, options.turnLength))
                   .first->second.get();
    } else {
        const auto found = IsRoomCode(code) ? rooms.find(code) : rooms.end();
        if (found == rooms.end()) {
            SendRefused(peer, RefusedReason::NoSuchRoom, "no room has that code");
            return;
        }
        room = found->second.get();
    }
    RefusedReason refused{};
    // Add returns the group, which starts at 1, or 0 with the reason set. A new room cannot refuse
    // its first player, so no empty room is left behind.
    if (room->Add(peer, name, refused) != 0)
        connection.room = room;
    else
        SendRefused(peer, refused, refused == RefusedReason::RoomFull ? "the room is full" : "the battle has begun");
}

void RelayServer::Tick()
{
    const Clock::time_point now = Clock::now();
    // Closing erases from the map being walked, so the codes are collected first and closed after
    // the loop.
    std::vector<std::string> finished;
    for (auto& [code, room] : rooms) {
        room->Tick(now);
        if (room->Finished())
            finished.push_back(code);
    }
    for (const std::string& code : finished)
        Close(code);
}

// The code is taken by value because callers pass the room's own, and the room is destroyed here.
void RelayServer::Close(std::string code)
{
    const auto found = rooms.find(code);
    if (found == rooms.end())
        return;
    // The players are let go once what was sent to them has arrived.
    for (ENetPeer* peer : found->second->Peers()) {
        connections[peer].room = nullptr;
        enet_peer_disconnect_later(peer, 0);
    }
    rooms.erase(found);
}

}
