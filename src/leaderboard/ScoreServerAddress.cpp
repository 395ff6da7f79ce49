/*
 * Checks the configured host once and then builds request addresses from it. The constructor is
 * private, so outside code obtains an address through From, which vets the scheme and host and
 * strips closing slashes. Script and Root simply append to that base, so a path given to Root must
 * bring its own leading slash.
 */
#include "leaderboard/ScoreServerAddress.h"

#include "scoreserver/LoopbackHost.h"
#include "scoreserver/ScoreProtocol.h"

#include <algorithm>
#include <cctype>

namespace {
std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The host of scheme://user@host:port/path, brackets of an IPv6 address kept.
std::string_view HostOf(std::string_view address)
{
    // The caller must have found "://" already: with npos the sum would wrap round to 2 and cut
    // two characters off the host.
    address.remove_prefix(address.find("://") + 3);
    address = address.substr(0, address.find_first_of("/?#"));
    if (const std::size_t at = address.rfind('@'); at != std::string_view::npos)
        address.remove_prefix(at + 1);
    // An IPv6 address contains colons itself, so it ends at the bracket instead: [::1]:80 gives
    // [::1].
    if (address.starts_with('['))
        return address.substr(0, address.find(']') + 1);
    return address.substr(0, address.find(':'));
}
}

std::optional<ScoreServerAddress> ScoreServerAddress::From(std::string_view host, std::string* problem)
{
    const std::string scheme = Lower(host.substr(0, host.find("://")));
    if (host.find("://") == std::string_view::npos || (scheme != "https" && scheme != "http")) {
        *problem = "the score server's address must start with https://";
        return std::nullopt;
    }
    if (scheme == "http" && !LoopbackHost::Is(HostOf(host))) {
        *problem = "plain http is accepted only for a loopback score server; use https://";
        return std::nullopt;
    }
    while (host.ends_with('/'))
        host.remove_suffix(1);
    return ScoreServerAddress(std::string(host));
}

std::string ScoreServerAddress::Script(std::string_view script, const Query& query) const
{
    std::string address = base + std::string(ScoreProtocol::ScriptFolder) + std::string(script);
    char separator = '?';
    for (const auto& [name, value] : query) {
        address += separator + std::string(name) + "=" + PercentEncoded(value);
        separator = '&';
    }
    return address;
}

std::string ScoreServerAddress::Root(std::string_view path) const { return base + std::string(path); }

std::string ScoreServerAddress::PercentEncoded(std::string_view value)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += c;
        } else {
            // Each byte is encoded by itself, high half first: a space, 0x20, becomes %20, and a
            // two-byte UTF-8 character becomes two such groups.
            encoded += '%';
            encoded += Hex[byte >> 4];
            encoded += Hex[byte & 0x0F];
        }
    }
    return encoded;
}
