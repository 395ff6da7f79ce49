/*
 * Splits the address once in the constructor, then tries to start a server on each Get until one
 * exists. From then on it runs on its own thread until the destructor ends it.
 */
#include "app/EmbeddedRelay.h"

#include "engine/core/Logger.h"
#include "relay/RelayServer.h"

#include <charconv>
#include <stdexcept>

EmbeddedRelay::EmbeddedRelay(const std::string& hostPort, Logger& log) : log(log)
{
    const std::size_t colon = hostPort.rfind(':');
    const char* end = hostPort.data() + hostPort.size();
    const auto [last, problem] = colon == std::string::npos ? std::from_chars(end, end, port)
                                                            : std::from_chars(hostPort.data() + colon + 1, end, port);
    if (colon == std::string::npos || colon == 0 || problem != std::errc{} || last != end || port < 0 || port > 65535)
        throw std::invalid_argument("the relay's address '" + hostPort + "' is not HOST:PORT");
    host = hostPort.substr(0, colon);
}

EmbeddedRelay::~EmbeddedRelay()
{
    if (!server)
        return;
    // Stop has to precede join, which waits for Run to return.
    server->Stop();
    thread.join();
}

std::string EmbeddedRelay::Get(std::string& error)
{
    if (!server) {
        relay::RelayOptions options;
        options.host = host;
        options.port = port;
        try {
            server = std::make_unique<relay::RelayServer>(options);
            thread = std::thread([relay = server.get()] { relay->Run(); });
            log.Write(Logger::Level::Info, "[Relay] serving " + host + ":" + std::to_string(server->Port()) +
                                               " for the games of this machine");
            toldTaken = false;
        } catch (const std::invalid_argument& e) {
            error = e.what();
            return {};
        } catch (const std::runtime_error& e) {
            // No server is kept, so the next Get tries again; the flag limits this note to one
            // until serving succeeds.
            if (!toldTaken)
                log.Write(Logger::Level::Info, "[Relay] " + std::string(e.what()) +
                                                   ", most likely the relay of another game of this machine: "
                                                   "playing through it");
            toldTaken = true;
        }
    }
    // With port 0 only the running server knows the real port.
    return host + ":" + std::to_string(server ? server->Port() : port);
}
