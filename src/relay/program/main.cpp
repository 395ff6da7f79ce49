// territories-relay: the relay of Territories' online battles.
#include "relay/RelayCommandLine.h"
#include "relay/RelayServer.h"

#include <csignal>
#include <iostream>
#include <thread>

int main(int argc, char** argv)
{
    relay::RelayCommandLine line;
    try {
        line = relay::RelayCommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "territories-relay: " << e.what() << "\n\n" << relay::RelayCommandLine::Usage;
        return 2;
    }
    if (line.help) {
        std::cout << relay::RelayCommandLine::Usage;
        return 0;
    }

    // SIGINT and SIGTERM are taken by one thread that stops the relay.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try {
        relay::RelayServer server(line.relay);
        std::cout << "territories-relay: relaying on " << line.relay.host << ":" << server.Port() << std::endl;
        std::thread stopper([&] {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            server.Stop();
        });
        server.Run();
        // SIGTERM is blocked in every thread: this only wakes the sigwait above.
        pthread_kill(stopper.native_handle(), SIGTERM); // NOLINT(bugprone-bad-signal-to-kill-thread)
        stopper.join();
        std::cout << "territories-relay: stopped" << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "territories-relay: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
