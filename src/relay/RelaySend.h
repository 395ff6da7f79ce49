#pragma once
#include "relay/RelayProtocol.h"
#include "relay/WireWriter.h"

#include <enet/enet.h>

#include <string_view>

namespace relay {

// Starts ENet once for the process (the relay and the game's client share it); throws when it
// cannot start.
void StartEnet();

// Sends one message reliably on the relay's channel.
void Send(ENetPeer* peer, const WireWriter& message);
void SendRefused(ENetPeer* peer, RefusedReason reason, std::string_view text);

}
