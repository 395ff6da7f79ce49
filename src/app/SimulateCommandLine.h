#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The options of "territories simulate".
struct SimulateOptions {
    enum class PlayerBot { Idle, Greedy, Ai };

    int firstLevel = 0;
    int lastLevel = 0;
    bool pvp = false;
    int league = 1;
    int runs = 1;
    PlayerBot player = PlayerBot::Greedy;
    std::uint32_t seed = 1;
    float timeLimitSeconds = 600.0f;
    float fixedDt = 0.02f;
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
    static const char* BotName(SimulateOptions::PlayerBot bot);
};
