#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Everything that makes one battle: how it started and the player's orders, step by step. The
// battle itself is deterministic, so this is enough to play it again; the end state's hash tells
// whether it played the same. Read and written by ReplayFormat.
struct Replay {
    // The newest format version this program reads. A replay of a battle played alone is written
    // as version 1, which older programs read too; an online battle's, with its people, as 2.
    static constexpr int Version = 2;
    static constexpr int OldestVersion = 1;

    struct Opponent {
        std::string hero; // empty: an opponent without a hero
        int heroLevel = 1;
        int colour = 0;
    };
    struct Order {
        std::uint64_t step = 0; // battle steps played before the order
        int from = 0; // the area's index in the level
        int to = 0;
    };

    std::string program; // the version of the program that recorded it
    bool pvp = false;
    int level = 0; // the campaign level (0-based); in PvP the arena's index
    int league = 1; // PvP: the player's league
    // The battle's random generator as the battle started (xoshiro128**'s four words; never all 0).
    std::array<std::uint32_t, 4> seed{1, 0, 0, 0};
    float step = 1.0f / 60.0f; // seconds a step
    std::string hero;
    int heroLevel = 1;
    int colour = 0;
    int upgradeUnits = 0;
    int upgradeSpawn = 0;
    int upgradeProfit = 0;
    std::vector<Opponent> opponents; // PvP only
    std::uint64_t activeStep = 0; // PvP: the step the countdown ended and the battle began
    // Online battles: the sides people played (the others the computer did), each with the step
    // from which the computer played it once its player had left. The orders are every person's.
    struct Person {
        int group = 0;
        std::optional<std::uint64_t> leftStep;
        bool operator==(const Person&) const = default;
    };
    std::vector<Person> people;
    std::vector<Order> orders;
    std::string result; // "won", "lost" or "left"
    std::uint64_t steps = 0; // the battle's length in steps
    std::uint64_t hash = 0; // of the end state (ReplayHash)
};

// How a battle played from a replay ended, to set beside the replay's own end line.
struct ReplayEnd {
    std::string result;
    std::uint64_t steps = 0;
    std::uint64_t hash = 0;
};
