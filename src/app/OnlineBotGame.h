#pragma once
#include "online/LockstepResult.h"
#include "replay/Replay.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct WorldData;
namespace online {
class LockstepBattle;
class RelayClient;
}

// One player of an online battle without a window, for tests and the delayed-link run: a world
// of its own with the battle scene, a relay client and a bot in the player's seat. Its world is
// the thread's, so each player plays on a thread (or in a process) of its own.
class OnlineBotGame {
public:
    struct Options {
        std::string relay; // HOST:PORT
        std::string name = "bot";
        std::optional<std::string> room; // join this room; none: create one and host it
        int players = 2; // the host starts once this many are in and ready
        std::string hero = "- 0"; // every player's hero, which the host fixes
        std::uint64_t seed = 1;
        bool bot = true; // false: this player gives no order
        // Steps on a real-time clock of 60 a second as a window does (catching up at most four
        // steps a frame after a wait), rather than as fast as the turns come.
        bool realTime = false;
        // Leaves once this many turns are played; 0 plays to the end.
        int turns = 0;
        // Leaves then without a word, as a lost link does.
        bool silently = false;
        // Told the room's code as soon as this player is in it.
        std::function<void(const std::string&)> joined;
        // Called after every step of the battle, with this game's battle and relay connection.
        std::function<void(online::LockstepBattle&, online::RelayClient&)> stepped;
    };

    struct Report {
        online::LockstepResult result;
        std::string room;
        int group = 0;
        std::uint64_t steps = 0;
        std::uint64_t hash = 0; // of the board as the battle ended or was left
        std::vector<double> turnGapsMs; // between turns' arrivals
        int stalls = 0;
        double stalledMs = 0; // real time the battle waited for turns, after its first
        int dropped = 0;
        int ordersQueued = 0;
        std::vector<online::PlayerLeft> left;
        Replay replay;
    };

    // The report, or nothing and why in error when the player never got into a battle.
    static std::optional<Report> Play(const WorldData& data, const std::filesystem::path& saveFolder,
                                      const Options& options, std::string& error);
};
