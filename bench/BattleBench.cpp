// Costs of a battle: one frame with many walking units, one in which groups meet and fight with
// the enemies deciding as in play, one with nobody, drawing one (the map alone, and a frame of
// the game in its window with the HUD and the present), one enemy decision (on the crowd's
// board and on one with many options), one whole level, and the drag arrow's forecast of a send.
// The pairwise fight test, a loop that only moves the units, and the enemy decision that counts
// again for every order run beside them as yardsticks; the program ends with the ratios.
#include "ai/AIEnemy.h"
#include "battle/Area.h"
#include "battle/Arrow.h"
#include "battle/GameplayManager.h"
#include "battle/PoolManager.h"
#include "battle/Unit.h"
#include "battle/UnitsManager.h"
#include "common/GameSettings.h"
#include "common/GroupIds.h"
#include "common/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/PolygonRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextLabel.h"
#include "engine/window/GameWindow.h"
#include "engine/window/PlatformServices.h"
#include "engine/window/Presentation.h"
#include "progress/Progress.h"
#include "scenes/BattleSceneBuilder.h"
#include "scenes/MainScene.h"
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

// Platform services of a run that never leaves the machine: no request may reach the network.
void InstallOffline(World& world)
{
    Settings settings = GameSettings::Make();
    settings.Set(Settings::Offline, "true");
    PlatformServices::Install(world, ScratchFolder(), std::move(settings));
}

// A running battle on a busy level, its enemies held still unless asked to play.
class RunningBattle {
public:
    explicit RunningBattle(int level = BusyLevel, bool enemiesPlay = false) : world(7)
    {
        world.log.SetEcho(false);
        InstallOffline(world);
        Progress::game().CurrentLevel = level;
        gameplay = BattleSceneBuilder::Build(world, Data()).gameplay;
        world.Step(Dt);
        world.Step(Dt);
        gameplay->Init(true);
        world.Step(Dt);
        if (!enemiesPlay)
            for (AIEnemy* enemy : gameplay->enemies)
                enemy->gameObject->SetActive(false);
    }

    // A unit of the group sent from one area to another on a lane (an angle off the straight line).
    void Send(Area* from, Area* to, float lane, int group, float timePerFeet = Unit::DefaultTimePerFeet)
    {
        Unit* unit = PoolManager::Instance()->GetObject("Unit")->GetComponent<Unit>();
        unit->SetGroup(group);
        unit->timePerFeet = timePerFeet;
        unit->gameObject->SetActive(true);
        unit->MoveToArea(from, to, lane);
        gameplay->Units.Add(*unit);
    }

    // Units that crawl, so that they neither land nor meet while the benchmark runs and the count
    // stays as labelled, each as the group of its area (an enemy's for a neutral one).
    void Crawl(int units)
    {
        const std::vector<Area*>& areas = gameplay->Areas;
        for (int i = 0; i < units; ++i) {
            Area* from = areas[i % areas.size()];
            const int group = from->GroupID == GroupIds::Neutral ? GroupIds::FirstEnemy : from->GroupID;
            Send(from, areas[(i + 1) % areas.size()], LaneOf(i / areas.size()), group, Crawling);
        }
    }

    // Two units of different groups on one lane between two areas, one each way at the normal
    // pace: they meet halfway and fight.
    void SendCrossing()
    {
        const std::vector<Area*>& areas = gameplay->Areas;
        const std::size_t n = areas.size();
        const std::size_t p = crossings++;
        Area* a = areas[p % n];
        Area* b = areas[(p % n + 1 + (p / n) % (n - 1)) % n];
        const float lane = LaneOf(p / n);
        const int group = GroupIds::Player + static_cast<int>(p % 4);
        Send(a, b, lane, group);
        Send(b, a, -lane, GroupIds::Player + static_cast<int>((p + 1) % 4));
    }

    // Gives one enemy half of the areas with big garrisons and the player the others, weak, whose
    // units crawl towards the enemy's: every attack of the enemy is worth an option, and so is
    // every help between its besieged areas.
    void BoardWithManyOptions(int units)
    {
        AIEnemy* enemy = gameplay->enemies.front();
        const std::vector<Area*>& areas = gameplay->Areas;
        std::vector<Area*> own, weak;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            Area* area = areas[i];
            area->SetGroup(i % 2 == 0 ? enemy->GroupID : GroupIds::Player);
            area->UnitsCount = i % 2 == 0 ? 30 + static_cast<int>(i) : 2 + static_cast<int>(i % 4);
            (i % 2 == 0 ? own : weak).push_back(area);
        }
        for (int i = 0; i < units; ++i)
            Send(weak[i % weak.size()], own[(i / weak.size()) % own.size()], LaneOf(i / areas.size()), GroupIds::Player,
                 Crawling);
    }

    World world;
    GameplayManager* gameplay = nullptr;

private:
    static constexpr float Crawling = 1.0e5f; // seconds per world unit
    static float LaneOf(std::size_t i)
    {
        const std::vector<float>& lanes = Area::Angles[4];
        return lanes[i % lanes.size()];
    }

    std::size_t crossings = 0;
};

void UsePairwise(bool pairwise)
{
    if (pairwise)
        UnitsManager::Instance()->SetOpponentSearch(std::make_unique<PairwiseOpponentSearch>());
}

void Frames(benchmark::State& state, bool pairwise)
{
    RunningBattle battle;
    battle.Crawl(static_cast<int>(state.range(0)));
    UsePairwise(pairwise);
    for (auto _ : state)
        battle.world.Step(Dt);
    state.counters["walking"] = static_cast<double>(battle.gameplay->Units.size());
}

// Groups meeting: the crowd crosses on every lane at the normal pace, fights and lands, the
// enemies decide and send as in play, and between frames new pairs replace the fallen so that
// the crowd keeps its size.
void FightingFrames(benchmark::State& state, bool pairwise)
{
    const std::size_t crowd = static_cast<std::size_t>(state.range(0));
    RunningBattle battle(BusyLevel, true);
    UsePairwise(pairwise);
    WalkingUnits& walking = battle.gameplay->Units;
    while (walking.size() < crowd)
        battle.SendCrossing();
    // Into the fighting: the first pairs meet after a few seconds.
    for (int frame = 0; frame < 300; ++frame) {
        battle.world.Step(Dt);
        while (walking.size() < crowd)
            battle.SendCrossing();
    }
    const double killsBefore = Progress::game().KilledEnemyUnits;
    double walkers = 0;
    std::size_t sent = 0;
    for (auto _ : state) {
        battle.world.Step(Dt);
        state.PauseTiming();
        walkers += static_cast<double>(walking.size());
        for (; walking.size() < crowd; sent += 2)
            battle.SendCrossing();
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["walking"] = walkers / frames;
    state.counters["replaced"] = static_cast<double>(sent) / frames; // fallen or landed a frame
    state.counters["player_kills"] = (Progress::game().KilledEnemyUnits - killsBefore) / frames;
}

void BM_BattleFrame(benchmark::State& state) { Frames(state, false); }
void BM_BattleFramePairwise(benchmark::State& state) { Frames(state, true); }
void BM_FightingFrame(benchmark::State& state) { FightingFrames(state, false); }
void BM_FightingFramePairwise(benchmark::State& state) { FightingFrames(state, true); }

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
    RunningBattle battle;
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
    RunningBattle battle;
    battle.Crawl(static_cast<int>(state.range(0)));
    const glm::vec3 step{1.0e-6f, 0.0f, 0.0f};
    for (auto _ : state)
        for (Unit* unit : battle.gameplay->Units)
            unit->transform().SetPosition(unit->transform().position() + step);
    state.counters["walking"] = static_cast<double>(battle.gameplay->Units.size());
}

// Drawing a frame of the biggest level at the window's size through SDL's software renderer, the
// one a display without a graphics card gets: with the frame's update it must fit in 1/60 s.
// The map is kept between frames; in play an area changes colour about once a second, so some
// frames draw it again, as every frame of the second benchmark does; the third draws it so with
// colour-blind groups, their patterns cut anew each time.
void DrawFrames(benchmark::State& state, bool mapChanging, bool colorBlind = false)
{
    RunningBattle battle(BiggestLevel);
    Progress::settings().IsColorBlindGroups = colorBlind;
    for (Area* area : battle.gameplay->Areas)
        area->SetAreaColor(false);
    battle.Crawl(static_cast<int>(state.range(0)));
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
    Progress::settings().IsColorBlindGroups = false;
}

void BM_DrawBattleFrame(benchmark::State& state) { DrawFrames(state, false); }
void BM_DrawBattleFrameMapChanging(benchmark::State& state) { DrawFrames(state, true); }
void BM_DrawBattleFrameMapChangingColorBlind(benchmark::State& state) { DrawFrames(state, true, true); }

// A frame of the game as the window shows it: the main scene with the biggest level in play
// (the enemies sending, the player idle), its HUD over the map, drawn through SDL's software
// renderer into a real window and presented. The battle's update runs between the timed draws.
// It needs a display (run it under xvfb-run without one).
void BM_WindowFrame(benchmark::State& state)
{
    World world(7);
    world.log.SetEcho(false);
    InstallOffline(world);
    Progress::Game& game = Progress::game();
    game.CurrentLevel = BiggestLevel;
    game.TutorialUnitsDone = true;
    std::string error;
    std::unique_ptr<GameWindow> window =
        GameWindow::Open("BattleBench", Screen::DefaultWidth, Screen::DefaultHeight, "software", error);
    if (!window) {
        state.SkipWithError(("no window (" + error + "); run under xvfb-run").c_str());
        return;
    }
    MainScene::Register(world);
    world.LoadScene(SceneNames::MainScene);
    auto run = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Dt); ++i)
            world.Step(Dt);
    };
    run(3.0f);
    Input::SimulateTap("CanvasMenu/ButtonPlay");
    run(5.0f);
    Presentation& presentation = Presentation::Of(world);
    presentation.SetTarget(window.get());
    double walkers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window->PollEvents(world);
        world.Step(Dt);
        walkers += static_cast<double>(GameplayManager::Instance()->Units.size());
        state.ResumeTiming();
        world.Render();
    }
    presentation.SetTarget(nullptr);
    state.counters["walking"] = walkers / static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The decision itself on both sides, the game's counts and the recount: scoring every order into
// the option list, without carrying the choice out. The crowd's board gives the enemy few orders
// worth an option; the other gives it dozens.
void Decisions(benchmark::State& state, bool manyOptions, bool recount)
{
    RunningBattle battle;
    const int units = static_cast<int>(state.range(0));
    AIEnemy* enemy = battle.gameplay->enemies.front();
    if (manyOptions)
        battle.BoardWithManyOptions(units);
    else
        battle.Crawl(units);
    const int group = enemy->GroupID;
    std::vector<AIEnemy::Action> options;
    for (auto _ : state) {
        options = recount ? enemy->ScoreOptions([group](const Area& from, const Area& to) {
            return RecountedOptionCounts(from, to, group);
        })
                          : enemy->Decide();
        benchmark::DoNotOptimize(options.data());
    }
    state.counters["options"] = static_cast<double>(options.size());
}

void BM_EnemyDecision(benchmark::State& state) { Decisions(state, false, false); }
void BM_EnemyDecisionRecount(benchmark::State& state) { Decisions(state, false, true); }
void BM_EnemyDecisionManyOptions(benchmark::State& state) { Decisions(state, true, false); }
void BM_EnemyDecisionManyOptionsRecount(benchmark::State& state) { Decisions(state, true, true); }

// What the drag arrow adds to a frame while it points at a target: the forecast of the send over
// the crawling crowd, which walks to every area in turn, so to that target too.
void BM_DragForecast(benchmark::State& state)
{
    RunningBattle battle;
    battle.Crawl(static_cast<int>(state.range(0)));
    const std::vector<Area*>& areas = battle.gameplay->Areas;
    Area* from = areas.front();
    for (Area* area : areas)
        if (area->GroupID == GroupIds::Player)
            from = area;
    Area* to = from == areas.front() ? areas.back() : areas.front();
    Arrow* arrow = Arrow::Instance();
    for (auto _ : state) {
        arrow->ShowForecast(from, to);
        benchmark::DoNotOptimize(arrow->TextForecast->text.data());
    }
    state.counters["walking"] = static_cast<double>(battle.gameplay->Units.size());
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
BENCHMARK(BM_FightingFrame)->Apply(Crowd);
BENCHMARK(BM_FightingFramePairwise)->Apply(Crowd);
BENCHMARK(BM_MovementOnly)->Apply(Crowd);
BENCHMARK(BM_EmptyBattleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawBattleFrame)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawBattleFrameMapChanging)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawBattleFrameMapChangingColorBlind)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnemyDecision)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemyDecisionRecount)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemyDecisionManyOptions)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemyDecisionManyOptionsRecount)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragForecast)->Apply(Crowd);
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
            Ratio("pairwise / fighting frame", "BM_FightingFramePairwise", "BM_FightingFrame", units);
        }
        for (int units : {100, 300, 1000})
            Ratio("recount / decision", "BM_EnemyDecisionRecount", "BM_EnemyDecision", units);
        for (int units : {300, 1000})
            Ratio("recount / many options", "BM_EnemyDecisionManyOptionsRecount", "BM_EnemyDecisionManyOptions", units);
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
