/*
 * Wraps ENet's start and its packet ownership for the code that sends relay messages.
 */
#include "relay/RelaySend.h"

#include <mutex>
#include <stdexcept>

namespace relay {

void StartEnet()
{
    static std::once_flag once;
    // If the start throws, the flag stays unset and the next call tries again.
    std::call_once(once, [] {
        if (enet_initialize() != 0)
            throw std::runtime_error("ENet does not start");
    });
}

void Send(ENetPeer* peer, const WireWriter& message)
{
    ENetPacket* packet = enet_packet_create(message.Data().data(), message.Data().size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet owns the packet only once it is queued; after a failed send it must be destroyed here.
    if (packet != nullptr && enet_peer_send(peer, 0, packet) != 0)
        enet_packet_destroy(packet);
}

void SendRefused(ENetPeer* peer, RefusedReason reason, std::string_view text)
{
    Send(peer, WireWriter()
                   .U8(static_cast<std::uint8_t>(RelayMessage::Refused))
                   .U8(static_cast<std::uint8_t>(reason))
                   .String(text));
}

}
