#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace online {

// How an online battle ended for the player of this game.
struct LockstepResult {
    enum class Kind {
        Won,
        Lost,
        Left, // this player left, or its game gave the battle up
        Desync, // the games' boards differed: the battle is void for everyone
        Disconnected, // the relay went away
    };

    Kind kind = Kind::Lost;
    int winner = 0; // the group that won a decided battle, 0 otherwise
    std::string message; // for the screen, in a player's words
    std::uint64_t steps = 0;
    std::uint64_t hash = 0; // of the board as the battle ended
    std::optional<std::filesystem::path> replayFile; // where its replay was kept

    // Whether the battle counts as a PvP win or loss for missions and achievements.
    bool Decided() const { return kind == Kind::Won || kind == Kind::Lost; }
};

// A player who left the battle or fell silent (the computer plays its side from that turn on), or
// whose side fell.
struct PlayerLeft {
    int group = 0;
    std::string name;
    std::uint32_t turn = 0;
};

}
