/*
 * Turns the argument list into RelayOptions in one pass, taking an option and its value together.
 * Options that are absent keep their defaults, a repeated one takes its last value, and the first
 * bad argument throws. The list must not begin with the program's name, which would be rejected as
 * an unexpected argument.
 */
#include "relay/RelayCommandLine.h"

#include "basics/OptionNumber.h"

#include <stdexcept>

namespace relay {

RelayCommandLine RelayCommandLine::Parse(const std::vector<std::string>& arguments)
{
    RelayCommandLine line;
    RelayOptions& relay = line.relay;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--help" || option == "-h") {
            // Help takes no value and does not end the pass, so a bad argument after it still
            // throws.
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
            relay.port = OptionNumber(option, std::string_view(value).substr(colon + 1), 0, 65535);
        } else if (option == "--rooms")
            relay.maxRooms = OptionNumber(option, value, 1, 100000);
        else if (option == "--peers")
            relay.maxPeers = OptionNumber(option, value, 1, 4095); // ENet's most peers
        else if (option == "--per-address")
            relay.perAddress = OptionNumber(option, value, 1, 4095);
        else if (option == "--joins")
            relay.joinBurst = OptionNumber(option, value, 1, 1000);
        else if (option == "--join-interval")
            relay.joinInterval = std::chrono::milliseconds(OptionNumber(option, value, 1, 3600000));
        else if (option == "--messages")
            relay.messagesPerSecond = OptionNumber(option, value, 10, 100000);
        else if (option == "--max-turns")
            relay.maxTurns = OptionNumber(option, value, 1, 1000000);
        else
            throw std::invalid_argument("unknown option '" + option + "'");
    }
    return line;
}

}
