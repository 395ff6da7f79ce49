/*
 * Turns calls into wire messages for the relay, and the relay's packets into state the battle
 * reads. Connect makes an ENet host with a single peer and waits for the handshake; from then on
 * Poll hands packets to Receive, which parses them and stores the result. A null peer marks an
 * ended connection: requests then do nothing, and the reason stays in lost. Joined must come
 * before Started, and Started before the first Turn, because each is checked against what the
 * earlier one stored.
 */
#include "online/RelayClient.h"

#include "relay/RelaySend.h"
#include "relay/WireReader.h"
#include "relay/WireWriter.h"

#include <enet/enet.h>

#include <charconv>
#include <sstream>

namespace online {

namespace {

std::uint8_t Byte(relay::ClientMessage message) { return static_cast<std::uint8_t>(message); }

// "host:port" split at its last colon, the port in 1..65535.
bool SplitHostPort(std::string_view hostPort, std::string& hostName, enet_uint16& port)
{
    const std::size_t colon = hostPort.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        return false;
    const std::string_view digits = hostPort.substr(colon + 1);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character that is not a digit, so end must also reach the end
    // of the text: "70x" parses as 70 but is refused, as is "70000" for its range.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value == 0 || value > 65535)
        return false;
    hostName = std::string(hostPort.substr(0, colon));
    port = static_cast<enet_uint16>(value);
    return true;
}

bool ReadLobby(relay::WireReader& in, std::vector<LobbySeat>& seats)
{
    const int count = in.U8();
    if (count > relay::MaxPlayers)
        return false;
    // Seat by seat: GCC 12 warns falsely at -O3 about filling default-made ones.
    seats.clear();
    // The reads are not checked one by one; Ok() after the loop judges them together, and the
    // count was bounded beforehand so that a bad one cannot drive the loop.
    for (int i = 0; i < count; ++i) {
        LobbySeat seat;
        seat.group = in.U8();
        seat.name = in.String();
        seat.colour = in.U8();
        seat.ready = in.U8() != 0;
        seat.host = in.U8() != 0;
        seats.push_back(std::move(seat));
    }
    return in.Ok();
}

bool ReadStarted(relay::WireReader& in, StartedBattle& battle)
{
    battle.arena = in.String();
    battle.seed = in.U64();
    battle.turnMilliseconds = in.U16();
    battle.steps = in.U8();
    const int count = in.U8();
    // The battle divides its step count by steps to find the current turn, so a start with zero
    // steps is refused here.
    if (count < relay::MinPlayers || count > relay::MaxPlayers || battle.steps == 0 || battle.turnMilliseconds == 0)
        return false;
    battle.players.assign(static_cast<std::size_t>(count), {});
    for (StartedBattle::Player& player : battle.players) {
        player.group = in.U8();
        player.name = in.String();
        player.colour = in.U8();
        player.stats = in.Blob();
        // With groups starting at 1, Find(0) never matches, so Receive also refuses a start that
        // comes before Joined has given this client its group.
        if (player.group < 1 || player.group > relay::MaxPlayers)
            return false;
    }
    return in.Ok();
}

bool ReadTurn(relay::WireReader& in, RelayTurn& turn)
{
    turn.turn = in.U32();
    turn.left = in.U8();
    const int count = in.U8();
    if (count > relay::MaxPlayers)
        return false;
    turn.entries.assign(static_cast<std::size_t>(count), {});
    for (RelayTurn::Entry& entry : turn.entries) {
        entry.group = in.U8();
        const int orders = in.U8();
        // Checked before the resize, so the order list never grows past the protocol's limit on a
        // count taken from the wire.
        if (orders > relay::MaxOrdersPerTurn)
            return false;
        entry.orders.resize(static_cast<std::size_t>(orders));
        for (relay::Order& order : entry.orders) {
            order.from = in.U16();
            order.to = in.U16();
        }
    }
    return in.Ok();
}

}

std::unique_ptr<RelayClient> RelayClient::Connect(std::string_view hostPort, std::string& error,
                                                  int connectMilliseconds)
{
    std::string hostName;
    ENetAddress address{};
    if (!SplitHostPort(hostPort, hostName, address.port)) {
        std::ostringstream text;
        text << "'" << hostPort.substr(0, 64) << "' is not a relay address: expected HOST:PORT (port 1 to 65535)";
        error = text.str();
        return nullptr;
    }
    try {
        relay::StartEnet();
    } catch (const std::exception& failure) {
        error = failure.what();
        return nullptr;
    }
    if (enet_address_set_host(&address, hostName.c_str()) != 0) {
        error = "the relay host '" + hostName + "' is not known";
        return nullptr;
    }
    // A null address makes a host that only connects out; it has room for one peer and one
    // channel, with no bandwidth limits.
    ENetHost* host = enet_host_create(nullptr, 1, 1, 0, 0);
    if (host == nullptr) {
        error = "no network socket for the relay";
        return nullptr;
    }
    // What the relay sends is bounded by the protocol; more is refused before it is held.
    host->maximumPacketSize = 4 * relay::MaxMessageBytes;
    // This only begins the handshake. The connection stands once the service call below returns a
    // CONNECT event; a timeout (0), an error (negative) or another event counts as no answer, and
    // the host is destroyed again.
    ENetPeer* peer = enet_host_connect(host, &address, 1, 0);
    ENetEvent event;
    if (peer == nullptr || enet_host_service(host, &event, static_cast<enet_uint32>(connectMilliseconds)) <= 0 ||
        event.type != ENET_EVENT_TYPE_CONNECT) {
        if (peer != nullptr)
            enet_peer_reset(peer);
        enet_host_destroy(host);
        error = "the relay at " + std::string(hostPort) + " does not answer";
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it. From here the client owns
    // the host and its peer.
    return std::unique_ptr<RelayClient>(new RelayClient(host, peer));
}

RelayClient::~RelayClient()
{
    // A reset sends nothing, so a client destroyed without Leave() vanishes silently. It comes
    // before the host is destroyed because the peer lives in the host's memory.
    if (peer != nullptr)
        enet_peer_reset(peer);
    enet_host_destroy(host);
}

void RelayClient::Send(const relay::WireWriter& message)
{
    if (peer == nullptr)
        return;
    relay::Send(peer, message);
    // Sends the queued packet now; otherwise it would wait for the next service call, usually in
    // Poll().
    enet_host_flush(host);
}

void RelayClient::CreateRoom(std::string_view name)
{
    Send(relay::WireWriter().U8(Byte(relay::ClientMessage::Create)).U8(relay::ProtocolVersion).String(name));
}

void RelayClient::JoinRoom(std::string_view code, std::string_view name)
{
    // The code is fixed-length on the wire: a short one is padded so the relay refuses it cleanly.
    std::string fixed(code.substr(0, relay::RoomCodeLength));
    fixed.resize(relay::RoomCodeLength, '?');
    Send(relay::WireWriter().U8(Byte(relay::ClientMessage::Join)).U8(relay::ProtocolVersion).Bytes(fixed).String(name));
}

void RelayClient::SetReady(int colour, bool ready)
{
    Send(relay::WireWriter()
             .U8(Byte(relay::ClientMessage::Ready))
             .U8(static_cast<std::uint8_t>(colour))
             .U8(ready ? 1 : 0));
}

void RelayClient::StartBattle(std::string_view arena, std::uint64_t seed, const std::vector<std::string>& stats)
{
    relay::WireWriter message;
    message.U8(Byte(relay::ClientMessage::Start)).String(arena).U64(seed).U8(static_cast<std::uint8_t>(stats.size()));
    for (const std::string& hero : stats)
        message.Blob(hero);
    Send(message);
}

void RelayClient::SendOrders(std::uint32_t turn, const std::vector<relay::Order>& orders)
{
    // The relay takes at most so many a turn; the rest would be dropped there anyway.
    const std::size_t count = std::min<std::size_t>(orders.size(), relay::MaxOrdersPerTurn);
    relay::WireWriter message;
    message.U8(Byte(relay::ClientMessage::Orders))
        .U32(turn)
        .U8(static_cast<std::uint8_t>(group))
        .U8(static_cast<std::uint8_t>(count));
    for (std::size_t i = 0; i < count; ++i)
        message.U16(orders[i].from).U16(orders[i].to);
    Send(message);
}

void RelayClient::SendHash(std::uint32_t turn, std::uint64_t hash)
{
    Send(relay::WireWriter().U8(Byte(relay::ClientMessage::Hash)).U32(turn).U64(hash));
}

void RelayClient::Leave()
{
    if (peer == nullptr)
        return;
    // Unlike a plain disconnect, this one lets packets already queued go out first, so orders sent
    // just before leaving are not discarded.
    enet_peer_disconnect_later(peer, 0);
    // A short wait for the goodbye to go out; a relay that does not answer learns it by silence.
    ENetEvent event;
    // At most 20 waits of 10 ms, about 200 ms in all, cut short by the relay's confirmation or an
    // error. Packets that still arrive are destroyed unread, since ENet hands their ownership to
    // the receiver.
    for (int i = 0; i < 20 && enet_host_service(host, &event, 10) >= 0; ++i) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE)
            enet_packet_destroy(event.packet);
        if (event.type == ENET_EVENT_TYPE_DISCONNECT)
            break;
    }
    enet_peer_reset(peer);
    peer = nullptr;
    lost = "left the relay";
}

void RelayClient::Poll()
{
    if (peer == nullptr)
        return;
    ENetEvent event;
    // The first call services the socket without waiting; the later ones only fetch events already
    // queued, so a busy relay cannot hold the frame here. The peer test ends the loop once a
    // message has dropped the connection.
    for (int got = enet_host_service(host, &event, 0); got > 0 && peer != nullptr;
         got = enet_host_check_events(host, &event)) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const bool ok = Receive(event.packet->data, event.packet->dataLength);
            // Receive has finished with the bytes by now, so the packet is freed whether or not it
            // parsed.
            enet_packet_destroy(event.packet);
            if (!ok)
                Drop("the relay sent a message this game does not understand");
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            // ENet has let go of the peer already.
            peer = nullptr;
            lost = "the relay closed the connection";
        }
    }
}

void RelayClient::Drop(std::string why)
{
    // An ended connection keeps its first reason: a later Drop returns before it touches lost.
    if (peer == nullptr)
        return;
    enet_peer_reset(peer);
    peer = nullptr;
    lost = std::move(why);
}

bool RelayClient::Receive(const std::uint8_t* data, std::size_t size)
{
    relay::WireReader in(data, size);
    // A type that matches no case falls out of the switch to the final return false, which makes
    // Poll() drop the connection.
    switch (static_cast<relay::RelayMessage>(in.U8())) {
    case relay::RelayMessage::Joined: {
        std::string code = in.Bytes(relay::RoomCodeLength);
        const int given = in.U8();
        if (!in.Ok() || given < 1 || given > relay::MaxPlayers)
            return false;
        // Stored only after both fields have passed, so a broken message leaves the room code and
        // group as they were.
        roomCode = std::move(code);
        group = given;
        return true;
    }
    case relay::RelayMessage::Lobby:
        return ReadLobby(in, lobby);
    case relay::RelayMessage::Started: {
        StartedBattle battle;
        if (!ReadStarted(in, battle) || !battle.Find(group))
            return false;
        started = std::move(battle);
        return true;
    }
    case relay::RelayMessage::Turn: {
        RelayTurn turn;
        // Turns come in order on the reliable channel: a gap or a repeat is a broken relay.
        if (!started || !ReadTurn(in, turn) || turn.turn != (lastTurn ? *lastTurn + 1 : 0))
            return false;
        // lastTurn is kept apart from the queue, so the order check still holds after TakeTurns()
        // has emptied it: the first turn must be 0, and after turn 7 only 8 is accepted.
        lastTurn = turn.turn;
        turns.push_back(std::move(turn));
        return true;
    }
    case relay::RelayMessage::Desync: {
        const std::uint32_t turn = in.U32();
        if (!in.Ok())
            return false;
        desync = turn;
        return true;
    }
    case relay::RelayMessage::Refused: {
        Refusal refusal;
        refusal.reason = static_cast<relay::RefusedReason>(in.U8());
        refusal.text = in.String();
        if (!in.Ok())
            return false;
        refusals.push_back(std::move(refusal));
        return true;
    }
    }
    return false;
}

// The exchange leaves an empty queue behind, so a turn is handed out once and the caller must play
// or keep it.
std::vector<RelayTurn> RelayClient::TakeTurns() { return std::exchange(turns, {}); }

std::optional<Refusal> RelayClient::TakeRefusal()
{
    // Gives one refusal a call, oldest first; a caller that wants them all repeats until it gets
    // nothing.
    if (refusals.empty())
        return std::nullopt;
    Refusal refusal = std::move(refusals.front());
    refusals.pop_front();
    return refusal;
}

}
