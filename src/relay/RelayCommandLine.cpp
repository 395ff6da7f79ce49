#include "relay/RelayCommandLine.h"

#include <charconv>
#include <stdexcept>

namespace relay {

namespace {
int RelayNumber(const std::string& option, std::string_view text, int minimum, int maximum)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < minimum || value > maximum)
        throw std::invalid_argument(option + ": expected a number from " + std::to_string(minimum) + " to " +
                                    std::to_string(maximum) + ", got '" + std::string(text) + "'");
    return value;
}
}

RelayCommandLine RelayCommandLine::Parse(const std::vector<std::string>& arguments)
{
    RelayCommandLine line;
    RelayOptions& relay = line.relay;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--help" || option == "-h") {
            line.help = true;
            continue;
        }
        if (option.rfind("--", 0) != 0)
            throw std::invalid_argument("unexpected argument '" + option + "'");
        if (i + 1 >= arguments.size())
            throw std::invalid_argument(option + ": a value is missing");
        const std::string& value = arguments[++i];
        if (option == "--listen") {
            const std::size_t colon = value.rfind(':');
            if (colon == std::string::npos || colon == 0)
                throw std::invalid_argument(option + ": expected ADDRESS:PORT, got '" + value + "'");
            relay.host = value.substr(0, colon);
            relay.port = RelayNumber(option, std::string_view(value).substr(colon + 1), 0, 65535);
        } else if (option == "--rooms")
            relay.maxRooms = RelayNumber(option, value, 1, 100000);
        else if (option == "--peers")
            relay.maxPeers = RelayNumber(option, value, 1, 4095); // ENet's most peers
        else if (option == "--per-address")
            relay.perAddress = RelayNumber(option, value, 1, 4095);
        else if (option == "--joins")
            relay.joinBurst = RelayNumber(option, value, 1, 1000);
        else if (option == "--join-interval")
            relay.joinInterval = std::chrono::milliseconds(RelayNumber(option, value, 1, 3600000));
        else if (option == "--messages")
            relay.messagesPerSecond = RelayNumber(option, value, 10, 100000);
        else if (option == "--max-turns")
            relay.maxTurns = RelayNumber(option, value, 1, 1000000);
        else
            throw std::invalid_argument("unknown option '" + option + "'");
    }
    return line;
}

}
