#pragma once
#include <string>

namespace online {

// One player in a room's lobby, as the relay last showed it.
struct LobbySeat {
    int group = 0;
    std::string name;
    int colour = 0;
    bool ready = false;
    bool host = false;
    bool operator==(const LobbySeat&) const = default;
};

}
