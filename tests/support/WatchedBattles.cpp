/*
 * Loads the world data once and builds one simulation over it and a scratch save folder.
 * simulation is constructed from both, so data and saves must stay declared before it in the
 * class.
 */
#include "support/WatchedBattles.h"

#include "world/WorldDataLoader.h"

WatchedBattles::WatchedBattles(const char* scratchName)
    : data(WorldDataLoader::Load(TERRITORIES_DATA_DIR "/world")), saves(scratchName), simulation(data, saves.path())
{
}

BattleSimulation::Setup WatchedBattles::SetupOf(const Case& battle, std::uint32_t seed, float timeLimitSeconds)
{
    BattleSimulation::Setup setup;
    setup.pvp = battle.pvp;
    setup.level = battle.level;
    setup.league = 13;
    setup.bot = battle.bot;
    setup.seed = seed;
    setup.timeLimitSeconds = timeLimitSeconds;
    return setup;
}

std::string WatchedBattles::NameOf(const Case& battle)
{
    return "level " + std::to_string(battle.level) + (battle.pvp ? " (PvP)" : "");
}
