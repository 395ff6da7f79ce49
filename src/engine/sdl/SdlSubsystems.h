#pragma once
#include <cstdint>
#include <string>

// SDL's subsystems (video, audio) are started by whoever first needs one and stopped by its
// owner; the last one out shuts SDL down entirely, which also closes its desktop-bus link.
class SdlSubsystems {
public:
    // The error text, empty on success.
    static std::string Start(std::uint32_t flags);
    static void Stop(std::uint32_t flags);
};
