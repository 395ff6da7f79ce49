/*
 * Draws room codes from the kernel's random bytes and checks that a text has a code's shape.
 */
#include "relay/RoomCode.h"

#include "relay/RelayProtocol.h"

#include <sys/random.h>

#include <cstdint>
#include <stdexcept>

namespace relay {

std::string NewRoomCode()
{
    std::string code;
    // Dropped bytes can leave the code short, so the loop draws again and keeps the letters found
    // so far. Byte 233 gives Z; 234 would give A a tenth source.
    while (code.size() < RoomCodeLength) {
        std::uint8_t bytes[16];
        if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes))
            throw std::runtime_error("no random bytes for a room code");
        // 234 = 9 x 26: the bytes above it are dropped so every letter is as likely.
        for (const std::uint8_t byte : bytes)
            if (byte < 234 && code.size() < RoomCodeLength)
                code += static_cast<char>('A' + byte % 26);
    }
    return code;
}

bool IsRoomCode(const std::string& text)
{
    if (text.size() != RoomCodeLength)
        return false;
    for (const char c : text)
        if (c < 'A' || c > 'Z')
            return false;
    return true;
}

}
