#pragma once
#include "engine/platform/TempFolder.h"
#include "scenes/simulation/BattleSimulation.h"
#include "world/WorldData.h"

// Whole battles on the committed world as `simulate` plays them, for tests that watch a battle
// from inside (through the setup's prepareWorld): two campaign levels with three enemy groups and
// a PvP match at the top league.
class WatchedBattles {
public:
    struct Case {
        bool pvp;
        int level;
        BattleSimulation::Bot bot;
    };
    static constexpr Case Cases[] = {{false, 20, BattleSimulation::Bot::Ai},
                                     {false, 25, BattleSimulation::Bot::Greedy},
                                     {true, 0, BattleSimulation::Bot::Ai}};

    explicit WatchedBattles(const char* scratchName);

    static BattleSimulation::Setup SetupOf(const Case& battle, std::uint32_t seed, float timeLimitSeconds);
    static std::string NameOf(const Case& battle);
    BattleSimulation::Outcome Play(const BattleSimulation::Setup& setup) const { return simulation.Play(setup); }

private:
    WorldData data;
    TempFolder saves;
    BattleSimulation simulation;
};
