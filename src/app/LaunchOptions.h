#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What one run of the program was asked to do.
struct LaunchOptions {
    std::filesystem::path dataDir;
    std::optional<std::filesystem::path> dataRoot; // the game's own data, when not the found one
    std::optional<std::filesystem::path> configFile;
    std::vector<std::pair<std::string, std::string>> settingOverrides; // --set KEY=VALUE
    bool headless = false;
    float fixedDt = 1.0f / 60.0f;
    bool fixedDtGiven = false;
    std::optional<std::uint64_t> frames;
    std::uint32_t seed = 0;
    bool seedGiven = false;
    bool offline = false;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> script;
    std::filesystem::path shots = "shots"; // where the script's screenshots go
    bool demo = false;
    std::optional<std::filesystem::path> replay; // --replay FILE
    std::optional<std::filesystem::path> timeline; // --timeline FILE.png, with --replay
    std::vector<std::string> simulateArgs; // after "simulate"
    bool simulate = false;
    std::vector<std::string> onlineBotArgs; // after "online-bot"
    bool onlineBot = false;
};
