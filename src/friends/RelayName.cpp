#include "friends/RelayName.h"

#include "relay/RelayProtocol.h"

std::string RelayName::Of(const std::string& userName)
{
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
