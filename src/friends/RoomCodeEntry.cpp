/*
 * Turns typed text into a room code by trimming blanks, then checking for letters, then for
 * length. The checks stop at the first failure, so error holds one reason at a time.
 */
#include "friends/RoomCodeEntry.h"

#include "relay/RelayProtocol.h"

#include <algorithm>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}

std::optional<std::string> RoomCodeEntry::Read(std::string_view typed, std::string& error)
{
    while (!typed.empty() && IsBlank(typed.front()))
        typed.remove_prefix(1);
    while (!typed.empty() && IsBlank(typed.back()))
        typed.remove_suffix(1);
    if (typed.empty()) {
        error = "Type the six letters of the room's code";
        return std::nullopt;
    }
    if (!std::ranges::all_of(typed, IsLetter)) {
        error = "A room code has letters only, A to Z";
        return std::nullopt;
    }
    if (typed.size() != relay::RoomCodeLength) {
        error = "A room code has six letters, not " + std::to_string(typed.size());
        return std::nullopt;
    }
    std::string code(typed);
    // Clearing bit 0x20 turns 'a' (0x61) into 'A' (0x41) and leaves a capital as it is. This works
    // for letters only, so it must stay after the letter check.
    for (char& c : code)
        c = static_cast<char>(c & ~0x20); // the letters' capitals
    return code;
}
