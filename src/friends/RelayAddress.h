#pragma once
#include <string>

class World;

// Where the game finds the battle relay of games with friends: the RelayHost setting, unless the
// program serves the relay itself, as a service of this type that starts it when first asked.
class RelayAddress {
public:
    virtual ~RelayAddress() = default;
    // The relay's "host:port"; empty, with the reason in error, when there is none to reach.
    virtual std::string Get(std::string& error) = 0;

    // The world's own relay when it serves one, else its RelayHost setting.
    static std::string Of(World& world, std::string& error);
};
