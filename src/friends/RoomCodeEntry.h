#pragma once
#include <optional>
#include <string>
#include <string_view>

// What the player typed as a room code, made into the code the relay knows: six letters of either
// case, with blanks around them ignored.
class RoomCodeEntry {
public:
    // The code in capitals, or nothing with the reason for the player in error.
    static std::optional<std::string> Read(std::string_view typed, std::string& error);
};
