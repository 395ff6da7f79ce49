#pragma once
#include "relay/RelayProtocol.h"

#include <cstdint>
#include <vector>

namespace online {

// One turn as the relay closed it: every player's orders, stamped with the sender's group.
struct RelayTurn {
    struct Entry {
        int group = 0;
        std::vector<relay::Order> orders;
    };

    std::uint32_t turn = 0;
    std::uint8_t left = 0; // bit g-1: group g is gone from this turn on
    std::vector<Entry> entries;

    bool Left(int group) const { return group >= 1 && group <= 8 && (left >> (group - 1) & 1u) != 0; }
};

}
