#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace online {

// The battle a room's host started, the same for every player of the room.
struct StartedBattle {
    struct Player {
        int group = 0;
        std::string name;
        int colour = 0;
        std::string stats; // the hero the player fields (HeroStats)
    };

    std::string arena;
    std::uint64_t seed = 0;
    int turnMilliseconds = 0;
    int steps = 0; // battle steps a turn
    std::vector<Player> players; // in group order

    const Player* Find(int group) const
    {
        for (const Player& player : players)
            if (player.group == group)
                return &player;
        return nullptr;
    }
};

}
