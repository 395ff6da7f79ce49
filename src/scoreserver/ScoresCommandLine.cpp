/*
 * Reads the arguments from left to right, a lone help flag or an option followed by its value, and
 * writes each value straight into the result. A repeated option therefore keeps its last value,
 * and one left out keeps its default. The first argument that does not fit ends the reading with
 * std::invalid_argument.
 */
#include "scoreserver/ScoresCommandLine.h"

#include "basics/OptionNumber.h"

#include <stdexcept>

namespace {
// "host:port", "[v6 address]:port".
void HostAndPort(const std::string& option, const std::string& text, std::string& host, int& port, int minimumPort)
{
    // The last colon splits the text, since a v6 address has colons of its own: "[::1]:8080" gives
    // the host "::1" and the port 8080.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0)
        throw std::invalid_argument(option + ": expected HOST:PORT, got '" + text + "'");
    host = text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    // With nothing after the colon, OptionNumber is handed an empty text.
    port = OptionNumber(option, std::string_view(text).substr(colon + 1), minimumPort, 65535);
}
}

ScoresCommandLine ScoresCommandLine::Parse(const std::vector<std::string>& arguments)
{
    ScoresCommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--help" || option == "-h") {
            line.help = true;
            continue;
        }
        // An option in last place is reported here even when its name is unknown, because names
        // are compared only after the value is taken.
        if (i + 1 >= arguments.size())
            throw std::invalid_argument(option == "" || option[0] != '-' ? "unexpected argument '" + option + "'"
                                                                         : option + ": a value is missing");
        // The value is taken whatever it looks like: "--db --help" names a database "--help".
        const std::string& value = arguments[++i];
        // The lowest port is 0 here, as a listener may ask for a free one, but 1 for --redis,
        // which needs a definite port.
        if (option == "--listen")
            HostAndPort(option, value, line.server.host, line.server.port, 0);
        else if (option == "--db")
            line.database = value;
        else if (option == "--redis")
            HostAndPort(option, value, line.redisHost, line.redisPort, 1);
        else if (option == "--redis-prefix")
            line.redisPrefix = value;
        else if (option == "--cert")
            line.server.certificateFile = value;
        else if (option == "--key")
            line.server.privateKeyFile = value;
        else if (option == "--key-file")
            line.keyFile = value;
        else if (option == "--threads")
            line.server.threads = OptionNumber(option, value, 1, 4096);
        else if (option == "--per-address")
            line.server.connectionsPerAddress = OptionNumber(option, value, 1, 4096);
        else if (option == "--confirm-videos" && (value == "on" || value == "off"))
            line.server.confirmVideos = value == "on";
        else if (option == "--confirm-videos")
            // NOLINTNEXTLINE(performance-inefficient-string-concatenation): thrown once, ending the loop
            throw std::invalid_argument(option + ": expected on or off, got '" + value + "'");
        else
            throw std::invalid_argument("unknown option '" + option + "'");
    }
    return line;
}
