/*
 * Couples the relay's options with the help text that describes them, and declares the parser that
 * fills them.
 */
#pragma once
#include "relay/RelayOptions.h"

#include <string>
#include <vector>

namespace relay {

// The command line of territories-relay.
struct RelayCommandLine {
    // The defaults quoted here are typed by hand and must be changed together with those in
    // RelayOptions. The last one follows from the pace: 36000 turns of 100 ms make one hour.
    static constexpr const char* Usage =
        R"(usage: territories-relay [--listen ADDRESS:PORT] [--rooms N] [--peers N] [--per-address N]
                         [--joins N] [--join-interval MS] [--messages N] [--max-turns N]
       territories-relay --help

Relays the online battles of Territories: rooms of two to four players over ENet (UDP).

  --listen ADDRESS:PORT  IPv4 address and UDP port (default 127.0.0.1:7350; port 0 picks one)
  --rooms N              most rooms at once (default 512)
  --peers N              most connections at once (default 1024)
  --per-address N        most connections from one address (default 16)
  --joins N              join or create attempts one address may make at once (default 5)
  --join-interval MS     then one attempt per this many milliseconds (default 2000)
  --messages N           most messages a player may send in a second; above, it is
                         dropped (default 100)
  --max-turns N          a battle is closed after this many turns of 100 ms (default 36000)
)";

    RelayOptions relay;
    // Set by Parse alongside the other options, so the caller has to look at it before using them.
    bool help = false;

    // The options, or throws std::invalid_argument naming the argument at fault.
    static RelayCommandLine Parse(const std::vector<std::string>& arguments);
};

}
