// Costs of a battle: one frame with many walking units, one with none, drawing one, one enemy
// decision, one whole level.
// The pairwise fight test, a loop that only moves the units, and the enemy decision that counts
// again for every order run beside them as yardsticks; the program ends with the ratios.
#include "ai/AIEnemy.h"
#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/PoolManager.h"
#include "battle/Unit.h"
#include "battle/UnitsManager.h"
#include "common/GameSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/PolygonRenderer.h"
#include "engine/render/Screen.h"
#include "engine/window/PlatformServices.h"
#include "engine/window/Presentation.h"
#include "progress/Progress.h"
#include "scenes/BattleSceneBuilder.h"
#include "scenes/simulation/BattleSimulation.h"
#include "support/reference/PairwiseOpponentSearch.h"
#include "support/reference/RecountedOptionCounts.h"
#include "world/WorldDataLoader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr float Dt = 0.02f;
constexpr int BusyLevel = 20; // three enemy groups and a dozen areas
constexpr int BiggestLevel = 12; // fourteen areas
constexpr int Crowds[] = {100, 300, 1000, 3000};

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
// they neither land nor meet while the benchmark runs, and the enemies are held still, so the
// count stays as labelled.
class RunningBattle {
public:
    explicit RunningBattle(int walkingUnits, int level = BusyLevel) : world(7)
    {
        world.log.SetEcho(false);
        PlatformServices::Install(world, ScratchFolder(), GameSettings::Make());
        Progress::game().CurrentLevel = level;
        gameplay = BattleSceneBuilder::Build(world, Data()).gameplay;
        world.Step(Dt);
        world.Step(Dt);
        gameplay->Init(true);
        world.Step(Dt);
        for (AIEnemy* enemy : gameplay->enemies)
            enemy->gameObject->SetActive(false);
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
            gameplay->Units.Add(*unit);
        }
    }

    World world;
    GameplayManager* gameplay = nullptr;
};

void Frames(benchmark::State& state, bool pairwise)
{
    RunningBattle battle(static_cast<int>(state.range(0)));
    if (pairwise)
        UnitsManager::Instance()->SetOpponentSearch(std::make_unique<PairwiseOpponentSearch>());
    for (auto _ : state)
        battle.world.Step(Dt);
    state.counters["walking"] = static_cast<double>(battle.gameplay->Units.size());
}

void BM_BattleFrame(benchmark::State& state) { Frames(state, false); }
void BM_BattleFramePairwise(benchmark::State& state) { Frames(state, true); }

// The objects of a tree and its components on active objects.
void CountScene(const GameObject& object, double& objects, double& activeComponents)
{
    objects += 1;
    if (object.activeInHierarchy())
        activeComponents += static_cast<double>(object.Components().size());
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        CountScene(*object.Child(i), objects, activeComponents);
}

// What a frame costs the engine alone: the battle's scene with nobody walking.
void BM_EmptyBattleFrame(benchmark::State& state)
{
    RunningBattle battle(0);
    for (auto _ : state)
        battle.world.Step(Dt);
    double objects = 0, activeComponents = 0;
    for (GameObject* root : {&battle.world.SceneRoot(), &battle.world.PersistentRoot()})
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            CountScene(*root->Child(i), objects, activeComponents);
    state.counters["objects"] = objects;
    state.counters["active_components"] = activeComponents;
}

// The floor of a frame: every unit moved once, nothing else.
void BM_MovementOnly(benchmark::State& state)
{
    RunningBattle battle(static_cast<int>(state.range(0)));
    const glm::vec3 step{1.0e-6f, 0.0f, 0.0f};
    for (auto _ : state)
        for (Unit* unit : battle.gameplay->Units)
            unit->transform().SetPosition(unit->transform().position() + step);
    state.counters["walking"] = static_cast<double>(battle.gameplay->Units.size());
}

// Drawing a frame of the biggest level at the window's size through SDL's software renderer, the
// one a display without a graphics card gets: with the frame's update it must fit in 1/60 s.
// The map is kept between frames; in play an area changes colour about once a second, so some
// frames draw it again, as every frame of the second benchmark does.
void DrawFrames(benchmark::State& state, bool mapChanging)
{
    RunningBattle battle(static_cast<int>(state.range(0)), BiggestLevel);
    OffscreenBackend backend(Screen::width(), Screen::height(), 1);
    Presentation& presentation = Presentation::Of(battle.world);
    PolygonRenderer& area = *battle.gameplay->Areas.front()->AreaRenderer;
    const Color colours[] = {area.color, Color::Lerp(area.color, Color::White(), 0.1f)};
    std::size_t frame = 0;
    for (auto _ : state) {
        if (mapChanging)
            area.color = colours[++frame % 2];
        presentation.DrawFrame(*backend.BeginFrame());
        backend.EndFrame();
    }
    state.counters["walking"] = static_cast<double>(battle.gameplay->Units.size());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_DrawBattleFrame(benchmark::State& state) { DrawFrames(state, false); }
void BM_DrawBattleFrameMapChanging(benchmark::State& state) { DrawFrames(state, true); }

// The decision itself on both sides, the game's counts and the recount: scoring every order into
// the option list, without carrying the choice out.
void BM_EnemyDecision(benchmark::State& state)
{
    RunningBattle battle(static_cast<int>(state.range(0)));
    AIEnemy* enemy = battle.gameplay->enemies.front();
    std::vector<AIEnemy::Action> options;
    for (auto _ : state) {
        options = enemy->Decide();
        benchmark::DoNotOptimize(options.data());
    }
    state.counters["options"] = static_cast<double>(options.size());
}

void BM_EnemyDecisionRecount(benchmark::State& state)
{
    RunningBattle battle(static_cast<int>(state.range(0)));
    AIEnemy* enemy = battle.gameplay->enemies.front();
    const int group = enemy->GroupID;
    std::vector<AIEnemy::Action> options;
    for (auto _ : state) {
        options = enemy->ScoreOptions(
            [group](const Area& from, const Area& to) { return RecountedOptionCounts(from, to, group); });
        benchmark::DoNotOptimize(options.data());
    }
    state.counters["options"] = static_cast<double>(options.size());
}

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

void Crowd(benchmark::internal::Benchmark* benchmark)
{
    for (int units : Crowds)
        benchmark->Arg(units);
    benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_BattleFrame)->Apply(Crowd);
BENCHMARK(BM_BattleFramePairwise)->Apply(Crowd);
BENCHMARK(BM_MovementOnly)->Apply(Crowd);
BENCHMARK(BM_EmptyBattleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawBattleFrame)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawBattleFrameMapChanging)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnemyDecision)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemyDecisionRecount)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimulatedLevel)->Arg(0)->Arg(BusyLevel)->Unit(benchmark::kMillisecond);

// Keeps the time of every run (the median when repetitions are asked for) to print the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median")
                continue;
            std::string name = run.run_name.str();
            if (!aggregate && times.contains(name))
                continue; // repetitions: the median comes later
            times[name] = run.GetAdjustedRealTime();
        }
    }

    void PrintRatios() const
    {
        std::printf("\nRatios (higher is better for the game's code):\n");
        for (int units : Crowds) {
            Ratio("pairwise scan / frame", "BM_BattleFramePairwise", "BM_BattleFrame", units);
            Ratio("frame / movement only", "BM_BattleFrame", "BM_MovementOnly", units);
        }
        for (int units : {100, 300, 1000})
            Ratio("recount / decision", "BM_EnemyDecisionRecount", "BM_EnemyDecision", units);
    }

private:
    static std::string RunName(const char* benchmark, int units)
    {
        std::string name = benchmark;
        name += '/';
        name += std::to_string(units);
        return name;
    }

    void Ratio(const char* label, const char* over, const char* under, int units) const
    {
        auto a = times.find(RunName(over, units)), b = times.find(RunName(under, units));
        if (a != times.end() && b != times.end() && b->second > 0)
            std::printf("  %-24s at %4d units: %8.1fx\n", label, units, a->second / b->second);
    }

    std::map<std::string, double> times;
};

}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
