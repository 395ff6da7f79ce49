// The fight grid against the pairwise scan in list order: the same boards, played once with each,
// must give the same battle frame by frame.
#include "support/BattleFixture.h"
#include "support/WatchedBattles.h"
#include "support/reference/PairwiseOpponentSearch.h"

#include "ai/AIEnemy.h"
#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/PoolManager.h"
#include "battle/Unit.h"
#include "battle/UnitsManager.h"
#include "engine/core/GameObject.h"
#include "progress/Progress.h"
#include "scenes/simulation/BattleSimulation.h"

#include <algorithm>
#include <memory>
#include <random>
#include <sstream>

namespace {

enum class Search { Grid, Pairwise };

// What a frame leaves behind: the walking list in order, the areas and the kills.
struct FrameState {
    struct Walker {
        int group;
        bool shielded;
        float x;
        float y;
        bool operator==(const Walker&) const = default;
    };
    std::vector<Walker> walking;
    std::vector<std::pair<int, int>> areas; // owner and count
    double kills = 0;
    bool active = false;
    bool operator==(const FrameState&) const = default;
};

FrameState Snapshot()
{
    FrameState state;
    GameplayManager* gameplay = GameplayManager::Instance();
    for (const Unit* unit : gameplay->Units) {
        const glm::vec3 p = unit->transform().position();
        state.walking.push_back({unit->GroupID, unit->IsShielded, p.x, p.y});
    }
    for (const Area* area : gameplay->Areas)
        state.areas.emplace_back(area->GroupID, area->UnitsCount);
    state.kills = Progress::game().KilledEnemyUnits;
    state.active = gameplay->IsGameActive;
    return state;
}

// Records the board at the end of every frame.
class Recorder : public Component {
public:
    std::vector<FrameState>* trace = nullptr;
    void LateUpdate() override { trace->push_back(Snapshot()); }
};

void Record(World& world, std::vector<FrameState>& trace)
{
    world.CreateGameObject("Recorder")->AddComponent<Recorder>()->trace = &trace;
}

void Use(Search search)
{
    if (search == Search::Pairwise)
        UnitsManager::Instance()->SetOpponentSearch(std::make_unique<PairwiseOpponentSearch>());
}

// The first difference between two traces, or nothing.
std::string FirstDifference(const std::vector<FrameState>& grid, const std::vector<FrameState>& pairwise)
{
    const std::size_t frames = std::min(grid.size(), pairwise.size());
    for (std::size_t f = 0; f < frames; ++f) {
        const FrameState& a = grid[f];
        const FrameState& b = pairwise[f];
        if (a == b)
            continue;
        std::ostringstream out;
        out << "frame " << f << ": walking " << a.walking.size() << " vs " << b.walking.size() << ", kills " << a.kills
            << " vs " << b.kills << (a.areas == b.areas ? "" : ", areas differ")
            << (a.active == b.active ? "" : ", battle state differs");
        return out.str();
    }
    if (grid.size() != pairwise.size())
        return "lengths " + std::to_string(grid.size()) + " vs " + std::to_string(pairwise.size());
    return {};
}

// A random crowd on a small level: units of several groups standing or walking to an area, some
// shielded, listed in an order that differs from the order they are stepped in, with the enemies
// deciding often so that units are sent while the others fight.
struct Board {
    std::uint32_t seed;
    int units;
    int groups;
    float shieldShare;
    float side; // the crowd fills a square of this many world units
};

std::vector<FrameState> Play(const Board& board, Search search, int frames)
{
    constexpr int GroupIds[] = {1, 2, 3, 4, 0};
    const float s = board.side;
    const std::vector<AreaPlacement> areas = {{{0, 0}, 1}, {{s, 0}, 2}, {{0, s}, 3}, {{s, s}, 4}, {{s / 2, s / 2}, 0}};

    World world(board.seed);
    world.log.SetEcho(false);
    GameplayManager* gameplay = BattleSceneBuilder::Build(world, BattleFixture::TestWorld(areas)).gameplay;
    Use(search);
    world.Step(BattleFixture::Dt);
    gameplay->Init(true);
    world.Step(BattleFixture::Dt);
    // The player's side is played by an enemy AI stepped after the pool's first units and before
    // the ones made beyond it, so that the units it sends join the list while others still fight.
    GameObject* storage = world.FindIncludingInactive(std::string(PoolManager::StoragePrefix) + "Unit");
    world.CreateGameObject("Sender", storage)->AddComponent<AIEnemy>()->GroupID = 1;
    for (AIEnemy* enemy : world.FindObjectsOfType<AIEnemy>()) {
        enemy->InitAi(false);
        enemy->WaitTime = 0.1f;
    }

    std::mt19937 random(board.seed);
    std::uniform_real_distribution<float> coordinate(0.0f, s);
    std::uniform_real_distribution<float> share(0.0f, 1.0f);
    std::uniform_int_distribution<int> group(0, board.groups - 1);
    std::uniform_int_distribution<std::size_t> area(0, gameplay->Areas.size() - 1);
    std::vector<Unit*> placed;
    for (int i = 0; i < board.units; ++i) {
        Unit* unit = PoolManager::Instance()->GetObject("Unit")->GetComponent<Unit>();
        unit->SetGroup(GroupIds[group(random)]);
        glm::vec3 at{coordinate(random), coordinate(random), 0.0f};
        // A third crowd the areas, where sent units come out.
        if (share(random) < 0.33f)
            at = gameplay->Areas[area(random)]->transform().position() +
                 glm::vec3(coordinate(random) / s - 0.5f, coordinate(random) / s - 0.5f, 0.0f);
        unit->transform().SetPosition(at);
        unit->gameObject->SetActive(true);
        unit->SetShield(share(random) < board.shieldShare);
        Area* target = gameplay->Areas[area(random)];
        unit->Start = gameplay->Areas[area(random)];
        unit->AreaDestination = target;
        // Half of them walk straight to their target, the others stand where they are.
        if (share(random) < 0.5f)
            unit->StartRoutine(unit->MoveToPoint(at, at, target->transform().position(), 0.0f, at));
        placed.push_back(unit);
    }
    std::shuffle(placed.begin(), placed.end(), random);
    for (Unit* unit : placed)
        gameplay->Units.Add(*unit);

    std::vector<FrameState> trace;
    for (int f = 0; f < frames; ++f) {
        world.Step(BattleFixture::Dt);
        trace.push_back(Snapshot());
    }
    return trace;
}

TEST(FightGrid, FindsTheOpponentOfThePairwiseScanOnRandomBoards)
{
    std::mt19937 boards(2024);
    int landed = 0, fought = 0;
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        const int sizes[] = {50, 120, 400, 1000, 3000};
        Board board{seed, sizes[seed % 5], 2 + static_cast<int>(seed % 4),
                    std::uniform_real_distribution<float>(0.0f, 1.0f)(boards),
                    std::uniform_real_distribution<float>(2.0f, 14.0f)(boards)};
        if (seed % 6 == 0)
            board.shieldShare = seed % 12 == 0 ? 1.0f : 0.0f;
        const int frames = board.units >= 3000 ? 12 : 60;
        const std::vector<FrameState> grid = Play(board, Search::Grid, frames);
        const std::vector<FrameState> pairwise = Play(board, Search::Pairwise, frames);
        EXPECT_EQ(FirstDifference(grid, pairwise), "")
            << "seed " << seed << ", " << board.units << " units, " << board.groups << " groups, shields "
            << board.shieldShare << ", side " << board.side;
        fought += grid.back().walking.size() < static_cast<std::size_t>(board.units) / 2;
        landed += grid.front().areas != grid.back().areas;
    }
    // The boards are only a test if units meet and land on them.
    EXPECT_GT(fought, 8);
    EXPECT_GT(landed, 8);
}

TEST(FightGrid, FindsTheOpponentOfThePairwiseScanInWholeSimulatedBattles)
{
    const WatchedBattles battles("territories-fight-grid");
    for (const WatchedBattles::Case& c : WatchedBattles::Cases) {
        auto play = [&](Search search, std::vector<FrameState>& trace) {
            // Both runs stop at the time limit alike, and the test stays short.
            BattleSimulation::Setup setup = WatchedBattles::SetupOf(c, 3, 90.0f);
            setup.prepareWorld = [&](World& world) {
                Use(search);
                Record(world, trace);
            };
            return battles.Play(setup);
        };
        std::vector<FrameState> grid, pairwise;
        const BattleSimulation::Outcome withGrid = play(Search::Grid, grid);
        const BattleSimulation::Outcome withScan = play(Search::Pairwise, pairwise);
        EXPECT_EQ(FirstDifference(grid, pairwise), "") << WatchedBattles::NameOf(c);
        EXPECT_EQ(withGrid.winner, withScan.winner);
        EXPECT_EQ(withGrid.frames, withScan.frames);
        EXPECT_GT(withGrid.kills, 0) << WatchedBattles::NameOf(c) << ": nobody fought";
    }
}

}
