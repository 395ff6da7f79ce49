// territories-relay: the relay of Territories' online battles.
#include "basics/StopSignalWaiter.h"
#include "relay/RelayCommandLine.h"
#include "relay/RelayServer.h"

#include <iostream>

int main(int argc, char** argv)
{
    relay::RelayCommandLine line;
    try {
        line = relay::RelayCommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        // Errors go to the error stream, while asked-for help goes to standard output and counts
        // as success.
        std::cerr << "territories-relay: " << e.what() << "\n\n" << relay::RelayCommandLine::Usage;
        // Tells a bad command line from a relay that failed to start or run, which returns 1.
        return 2;
    }
    if (line.help) {
        std::cout << relay::RelayCommandLine::Usage;
        return 0;
    }

    StopSignalWaiter stopSignals;
    try {
        relay::RelayServer server(line.relay);
        std::cout << "territories-relay: relaying on " << line.relay.host << ":" << server.Port() << std::endl;
        // Both callbacks hold the server by reference, so it has to outlive this call; the
        // enclosing block sees to that.
        stopSignals.Run([&] { server.Run(); }, [&] { server.Stop(); });
        std::cout << "territories-relay: stopped" << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "territories-relay: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
