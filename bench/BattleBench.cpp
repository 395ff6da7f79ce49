// Costs of a battle: one frame with many walking units, one enemy decision, one whole level.
#include "ai/AIEnemy.h"
#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/PoolManager.h"
#include "battle/Unit.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/Settings.h"
#include "engine/platform/TempFolder.h"
#include "progress/Progress.h"
#include "scenes/battle/BattleSceneBuilder.h"
#include "scenes/simulation/BattleSimulation.h"
#include "world/WorldDataLoader.h"

#include <benchmark/benchmark.h>


namespace {

constexpr float Dt = 0.02f;
constexpr int BusyLevel = 20; // three enemy groups and a dozen areas

const WorldData& Data()
{
    static const WorldData data = WorldDataLoader::Load(TERRITORIES_DATA_DIR "/world");
    return data;
}

const std::filesystem::path& ScratchFolder()
{
    static const TempFolder folder("territories-bench");
    return folder.path();
}

// A running battle on a busy level with a given number of units walking. The units crawl, so
// they neither land nor meet while the benchmark runs, and the count stays put.
class RunningBattle {
public:
    explicit RunningBattle(int walkingUnits) : world(7)
    {
        world.log.SetEcho(false);
        PlatformServices::Install(world, ScratchFolder(), Settings{});
        Progress::game().CurrentLevel = BusyLevel;
        gameplay = BattleSceneBuilder::Build(world, Data()).gameplay;
        world.Step(Dt);
        world.Step(Dt);
        gameplay->Init(true);
        world.Step(Dt);
        const std::vector<Area*>& areas = gameplay->Areas;
        for (int i = 0; i < walkingUnits; ++i) {
            Area* from = areas[i % areas.size()];
            Area* to = areas[(i + 1) % areas.size()];
            const std::vector<float>& lanes = Area::Angles[4];
            Unit* unit = PoolManager::Instance()->GetObject("Unit")->GetComponent<Unit>();
            unit->SetGroup(from->GroupID == 0 ? 2 : from->GroupID);
            unit->timePerFeet = 1.0e5f;
            unit->gameObject->SetActive(true);
            unit->MoveToArea(from, to, lanes[(i / areas.size()) % lanes.size()]);
            gameplay->Units.push_back(unit);
        }
    }

    World world;
    GameplayManager* gameplay = nullptr;
};

void BM_BattleFrame(benchmark::State& state)
{
    RunningBattle battle(static_cast<int>(state.range(0)));
    for (auto _ : state)
        battle.world.Step(Dt);
    state.counters["walking"] = static_cast<double>(battle.gameplay->Units.size());
}
BENCHMARK(BM_BattleFrame)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_EnemyDecision(benchmark::State& state)
{
    RunningBattle battle(static_cast<int>(state.range(0)));
    AIEnemy* enemy = battle.gameplay->enemies.front();
    for (auto _ : state) {
        enemy->MakeDecision();
        benchmark::DoNotOptimize(enemy->Actions.data());
    }
    state.counters["options"] = static_cast<double>(enemy->Actions.size());
}
BENCHMARK(BM_EnemyDecision)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SimulatedLevel(benchmark::State& state)
{
    BattleSimulation simulation(Data(), ScratchFolder());
    BattleSimulation::Setup setup;
    setup.level = static_cast<int>(state.range(0));
    double gameSeconds = 0;
    for (auto _ : state)
        gameSeconds = simulation.Play(setup).seconds;
    state.counters["game_seconds"] = gameSeconds;
}
BENCHMARK(BM_SimulatedLevel)->Arg(0)->Arg(BusyLevel)->Unit(benchmark::kMillisecond);

}
