#include "relay/RelaySend.h"

namespace relay {

void Send(ENetPeer* peer, const WireWriter& message)
{
    ENetPacket* packet = enet_packet_create(message.Data().data(), message.Data().size(), ENET_PACKET_FLAG_RELIABLE);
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
