#pragma once
#include <string>

// The name a player goes by in a room: the relay takes 1 to 16 printable ASCII characters, and a
// name it refuses would keep the player out of every room.
class RelayName {
public:
    static constexpr const char* Fallback = "Player";

    // The player's name with what the relay cannot show left out, cut to fit; Fallback when
    // nothing is left, or when the player never chose one.
    static std::string Of(const std::string& userName);
};
