#pragma once
#include "relay/RelayProtocol.h"

#include <chrono>
#include <string>

namespace relay {

// What territories-relay serves and how much it allows.
struct RelayOptions {
    std::string host = "127.0.0.1";
    int port = 7350; // 0 picks a free one
    int maxPeers = 1024;
    int maxRooms = 512;
    int perAddress = 16;
    // Join and create attempts of one address: this many at once, then one per interval.
    int joinBurst = 5;
    std::chrono::milliseconds joinInterval{2000};
    int messagesPerSecond = 100;
    // A battle longer than this many turns (one hour at the normal pace) is closed.
    int maxTurns = 36000;
    // The pace of the turns: tests quicken it to play whole battles in a moment.
    std::chrono::milliseconds turnLength{TurnMilliseconds};
    // A player silent this long is dropped and replaced by the computer.
    std::chrono::milliseconds dropAfter{10000};
};

}
