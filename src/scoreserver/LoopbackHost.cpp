/*
 * Judges a host by its text alone, without a name lookup: apart from "localhost", a name that is
 * not a numeric IPv4 or IPv6 address answers false.
 */
#include "scoreserver/LoopbackHost.h"

#include <arpa/inet.h>

#include <cstring>
#include <string>

namespace LoopbackHost {

bool Is(std::string_view host)
{
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    if (host == "localhost")
        return true;
    const std::string text(host);
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, text.c_str(), &v6) == 1 && std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
}

}
