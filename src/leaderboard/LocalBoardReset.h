#pragma once
#include <filesystem>

// Set when the game's own score board was found damaged at start: it was set aside under another
// name and a fresh, empty one serves instead. The leaderboard screen says so and where the old
// one is kept.
struct LocalBoardReset {
    std::filesystem::path keptAs;
};
