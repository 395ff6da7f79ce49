#pragma once
#include <array>
#include <optional>

class GameplayManager;

namespace online {

// How a room's battle ends: it goes on until one side is left, or until no side a person still
// plays stands (the computer won). Read from the board alone, so that every game of the room,
// and a replay of it, decides alike at the same step.
class LastSide {
public:
    // By group 1 to 4 (index 0 unused).
    using Groups = std::array<bool, 5>;

    // The groups that hold an area or have units walking.
    static Groups Standing(const GameplayManager& gameplay);
    // The winner once the battle is decided, given the groups people still play: the last side
    // standing, or the strongest of the computer's (most areas, then units) when no person's
    // side stands. Nothing while it goes on.
    static std::optional<int> Winner(const GameplayManager& gameplay, const Groups& playing);
    // Ends the battle for that winner the way the board ends any battle.
    static void End(GameplayManager& gameplay, int winner);
};

}
