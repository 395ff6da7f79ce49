#include "friends/RelayName.h"

#include "progress/Progress.h"
#include "relay/RelayProtocol.h"

std::string RelayName::Of(const std::string& userName)
{
    // A player who never chose a name has the save's placeholder, which is no name to show friends.
    static const std::string unnamed = Progress::Game().UserName;
    if (userName == unnamed)
        return Fallback;
    std::string name;
    for (char c : userName)
        if (c >= ' ' && c <= '~' && !(c == ' ' && (name.empty() || name.back() == ' ')))
            name += c;
    if (name.size() > relay::MaxNameBytes)
        name.resize(relay::MaxNameBytes);
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name.empty() ? Fallback : name;
}
