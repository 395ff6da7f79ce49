#pragma once
#include "common/EnumName.h"
#include "replay/Replay.h"
#include "replay/StrengthTimeline.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class World;
struct WorldData;

// Plays one battle headless on a fixed step, with a bot on the player's side, and tells how it
// went. Each battle gets a fresh world, so the same seed always plays the same battle.
class BattleSimulation {
public:
    // Who plays the player's side.
    enum class Bot { Idle, Greedy, Ai, Strong };

    struct Setup {
        bool pvp = false;
        int level = 0; // campaign level (0-based) when not PvP
        int league = 1; // the player's PvP league
        int pvpWins = 0; // the player's PvP wins so far (from one, opponents follow the league)
        Bot bot = Bot::Greedy;
        int upgrades = 0; // the level of each of the player's three menu upgrades
        std::uint32_t seed = 1;
        float fixedDt = 0.02f;
        float timeLimitSeconds = 600.0f;
        // Records the battle (the bot's orders given first in each step, as the player's input is).
        bool record = false;
        // Keeps the battle's strength timeline.
        bool timeline = false;
        // Plays this replay instead of a bot: its level, heroes, upgrades, seed and step win over
        // the fields above.
        const Replay* replay = nullptr;
        // Runs on the battle's world once its scene is built, before the battle starts: a place
        // to watch the battle or to swap a part of it.
        std::function<void(World&)> prepareWorld;
    };

    struct Outcome {
        std::string winner; // "player", "enemy" or "timeout"
        int level = 0; // the campaign level, or the PvP level's index
        double seconds = 0;
        std::uint64_t frames = 0;
        int unitsSent = 0;
        int kills = 0;
        std::vector<int> opponentLevels; // PvP: the heroes' levels matchmaking drew
        std::optional<Replay> recorded; // with Setup::record
        std::optional<ReplayEnd> replayed; // with Setup::replay, once it ended
        std::optional<StrengthTimeline> timeline; // with Setup::timeline
    };

    // saveFolder holds the throw-away save of the simulated runs.
    BattleSimulation(const WorldData& data, std::filesystem::path saveFolder);

    Outcome Play(const Setup& setup) const;
    // The fewest PvP wins that take a new player's rating into a league.
    static int FewestWinsToReach(int league);

private:
    const WorldData& data;
    std::filesystem::path saveFolder;
};

std::span<const EnumName<BattleSimulation::Bot>> EnumNamesOf(BattleSimulation::Bot);
