#pragma once
#include "online/LockstepResult.h"

#include <optional>
#include <string>
#include <vector>

// What an online battle counts for the player's missions and achievements. The battle credits the
// areas taken, the enemies beaten and the win to group 1, which plays as "the player"; in a room,
// group 1 is the host. So for every other player of the room the battle's own credits are set
// back at its end and the win, if it was theirs, is counted instead. Nothing here touches the
// simulated league.
class OnlineMissionCredit {
public:
    // Notes the counters as the battle starts, for a player of that group.
    void Begin(int localGroup);
    void End(const online::LockstepResult& result);

private:
    struct Kept {
        std::size_t index;
        std::optional<std::string> id;
        int value;
    };

    bool setBack = false;
    std::vector<Kept> achievements;
    std::vector<Kept> daily;
    double killed = 0;
};
