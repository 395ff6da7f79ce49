#pragma once
#include "relay/RelayProtocol.h"
#include "relay/WireWriter.h"

#include <enet/enet.h>

#include <string_view>

namespace relay {

// Sends one message reliably on the relay's channel.
void Send(ENetPeer* peer, const WireWriter& message);
void SendRefused(ENetPeer* peer, RefusedReason reason, std::string_view text);

}
