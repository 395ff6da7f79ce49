#pragma once
#include "engine/core/GameDataFolder.h"
#include "scenes/simulation/BattleSimulation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The options of "territories simulate".
struct SimulateOptions {
    // JSON lines for programs, or a table for people.
    enum class Format { Json, Table };

    int firstLevel = 0;
    int lastLevel = 0;
    bool pvp = false;
    int league = 1;
    std::optional<int> pvpWins; // none: the fewest that reach the league
    int runs = 1;
    std::vector<BattleSimulation::Bot> players{BattleSimulation::Bot::Greedy}; // each plays every battle
    std::uint32_t seed = 1;
    float timeLimitSeconds = 600.0f;
    float fixedDt = 0.02f;
    Format format = Format::Json;
    int upgrades = 0; // the level of each of the player's three menu upgrades, 0 to 5
    int jobs = 0; // battles played at once; 0 for one per core
    std::optional<std::string> chartFile; // an SVG of the levels' figures
    std::optional<std::string> timelineFolder; // a PNG of each battle's strength timeline
    std::string worldFolder = (GameDataFolder::Path() / "world").string();
};

class SimulateCommandLine {
public:
    struct Exit {
        int code;
        std::string message;
    };
    using Result = std::variant<SimulateOptions, Exit>;

    static Result Parse(const std::vector<std::string>& args);
    static std::string Usage();
};
