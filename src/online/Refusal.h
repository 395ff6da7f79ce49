#pragma once
#include "relay/RelayProtocol.h"

#include <string>

namespace online {

// A request the relay turned down, or the room it closed, with the relay's own words.
struct Refusal {
    relay::RefusedReason reason{};
    std::string text;
};

}
