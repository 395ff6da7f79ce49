#pragma once
#include <string>

namespace relay {

// Six capital letters from the kernel's random source: 26^6 codes, none derivable from another.
std::string NewRoomCode();
// Six capital letters, what a player types (already upper-cased by the game).
bool IsRoomCode(const std::string& text);

}
