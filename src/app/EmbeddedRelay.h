#pragma once
#include "friends/RelayAddress.h"

#include <memory>
#include <string>
#include <thread>

class Logger;
namespace relay {
class RelayServer;
}

// The battle relay that a game with the shipped RelayHost serves itself, on its loopback address,
// so that two games on one desktop can play each other. It starts the first time the player plays
// with friends: a game that never does opens no port. When another program (most likely the
// other game) already serves the address, the game plays through that one, and serves it itself
// once it is free again.
class EmbeddedRelay : public RelayAddress {
public:
    // hostPort is an IPv4 loopback address and a port; port 0 picks a free one.
    EmbeddedRelay(const std::string& hostPort, Logger& log);
    ~EmbeddedRelay() override;
    EmbeddedRelay(const EmbeddedRelay&) = delete;
    EmbeddedRelay& operator=(const EmbeddedRelay&) = delete;

    std::string Get(std::string& error) override;
    bool Serving() const { return server != nullptr; }

private:
    std::string host;
    int port = 0;
    Logger& log;
    bool toldTaken = false;
    std::unique_ptr<relay::RelayServer> server;
    std::thread thread;
};
