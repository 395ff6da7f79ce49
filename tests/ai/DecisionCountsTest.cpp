// A decision reads the walking units' counts that the walking list keeps as units are sent, land
// and die; its options must be those of counting the units again for every order, as the scoring
// first did.
#include "support/BattleFixture.h"
#include "support/WatchedBattles.h"
#include "support/reference/RecountedOptionCounts.h"

#include "ai/AIEnemy.h"
#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/PoolManager.h"
#include "battle/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <random>
#include <sstream>

namespace {

// The first difference between an enemy's options from its decision and from the recount, or
// nothing. Both see the same draws of the generator (PvP scoring draws), which is left as found.
std::string OptionsDiffer(AIEnemy& ai)
{
    const int group = ai.GroupID;
    const Random before = Random::Global();
    const std::vector<AIEnemy::Action> expected =
        ai.ScoreOptions([group](const Area& from, const Area& to) { return RecountedOptionCounts(from, to, group); });
    Random::Global() = before;
    const std::vector<AIEnemy::Action> got = ai.Decide();
    Random::Global() = before;
    if (got.size() != expected.size())
        return std::to_string(got.size()) + " options instead of " + std::to_string(expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (got[i].From != expected[i].From || got[i].To != expected[i].To || got[i].Value != expected[i].Value)
            return "option " + std::to_string(i) + " differs";
    return {};
}

class DecisionCountsTest : public BattleFixture {
protected:
    void ClearWalking()
    {
        for (Unit* unit : gameplay->Units)
            PoolManager::Instance()->ReturnToPool(unit->gameObject, "Unit");
        gameplay->Units.Clear();
    }
};

TEST_F(DecisionCountsTest, OptionsMatchARecountForEveryOrderOnSeededBoards)
{
    std::vector<AreaPlacement> specs;
    for (int i = 0; i < 10; ++i)
        specs.push_back({{static_cast<float>(i % 4) * 3.0f, static_cast<float>(i / 4) * 3.0f}, i % 5});
    const std::vector<Area*> areas = BuildLevel(specs);
    StartBattle();

    std::mt19937 random(7);
    std::uniform_int_distribution<int> group(0, 4), count(-3, 60);
    std::uniform_int_distribution<std::size_t> pick(0, areas.size() - 1);
    int holds = 0, sends = 0;
    for (int board = 0; board < 40; ++board) {
        ClearWalking();
        for (Area* area : areas) {
            area->SetGroup(group(random));
            area->UnitsCount = count(random);
        }
        const int walking = std::uniform_int_distribution<int>(0, board % 4 == 0 ? 1000 : 60)(random);
        for (int i = 0; i < walking; ++i) {
            const int unitGroup = group(random);
            Area* source = areas[pick(random)];
            PlaceUnit(unitGroup, {0, 0, 0}, source, areas[pick(random)]);
        }
        // Some leave again, as the dead and the landed do, from anywhere in the list.
        if (board % 3 == 1)
            for (int left = walking / 3; left > 0; --left)
                gameplay->Units.Remove(*gameplay->Units.List()[pick(random) % gameplay->Units.size()]);

        for (int decider = 1; decider <= 4; ++decider) {
            AIEnemy* ai = world.CreateGameObject("Decider")->AddComponent<AIEnemy>();
            ai->GroupID = decider;
            ai->InitAi(board % 2 == 1);
            ai->PVPMode = PVP_Mode::Pro;
            EXPECT_EQ(OptionsDiffer(*ai), "") << "board " << board << ", group " << decider;
            const Random before = Random::Global();
            const std::vector<AIEnemy::Action> options = ai->Decide();
            Random::Global() = before;
            if (!options.empty()) {
                holds += options.front().Value == 150.0f;
                sends += options.front().From != nullptr;
            }
            world.Destroy(ai->gameObject);
        }
    }
    // The boards hold both kinds of choice.
    EXPECT_GT(holds, 5);
    EXPECT_GT(sends, 5);
}

// What the watchers of one battle saw.
struct Watch {
    int checks = 0;
    int optionChecks = 0;
    int wrong = 0;
    std::string firstWrong;
    std::vector<const Unit*> seen; // sorted, at the last check
    int sentInUpdate = 0; // joined between two checks of the update pass
    int landed = 0;
    int died = 0;
};

// Holds the walking list's counts against a recount of the list wherever it stands in the frame:
// among the units' fight tests, after the whole update pass, among the routines that move units
// and send waves, and at the frame's end. Every few frames it also compares the enemies' options.
class CountsWatcher : public Component {
public:
    Watch* watch = nullptr;
    bool late = false;

    void Start() override
    {
        if (late)
            routine = StartRoutine(Watching());
    }

    void Update() override
    {
        Check("update", true);
        // The routine starts again behind the walks begun so far, so that it checks between them.
        if (late && Time::frameCount() % 23 == 0) {
            StopRoutine(routine);
            routine = StartRoutine(Watching());
        }
    }

    void LateUpdate() override
    {
        if (late)
            Check("frame end", false);
    }

private:
    RoutineHandle routine;

    Routine Watching()
    {
        for (;;) {
            co_await NextFrame{};
            Check("routines", false);
        }
    }

    void Check(const char* where, bool inUpdate)
    {
        const GameplayManager* gameplay = GameplayManager::Instance();
        const WalkingUnits& walking = gameplay->Units;
        ++watch->checks;
        std::map<std::pair<const Area*, int>, int> byGroup;
        std::map<const Area*, int> all;
        std::array<int, GroupIds::Slots> groups{};
        for (const Unit* unit : walking) {
            ++byGroup[{unit->AreaDestination, unit->GroupID}];
            ++all[unit->AreaDestination];
            ++groups[unit->GroupID];
        }
        std::ostringstream wrong;
        for (const Area* area : gameplay->Areas) {
            if (walking.Towards(*area) != all[area])
                wrong << " all towards an area " << walking.Towards(*area) << " instead of " << all[area];
            for (int group = 0; group < GroupIds::Slots; ++group)
                if (walking.Towards(*area, group) != byGroup[{area, group}])
                    wrong << " group " << group << " towards an area";
        }
        for (int group = 0; group < GroupIds::Slots; ++group)
            if (walking.OfGroup(group) != groups[group])
                wrong << " group " << group << " in all";
        if (Time::frameCount() % 7 == 0)
            for (AIEnemy* enemy : gameplay->enemies) {
                ++watch->optionChecks;
                if (const std::string differs = OptionsDiffer(*enemy); !differs.empty())
                    wrong << " group " << enemy->GroupID << ": " << differs;
            }
        if (!wrong.str().empty() && watch->wrong++ == 0)
            watch->firstWrong = "frame " + std::to_string(Time::frameCount()) + ", " + where + ":" + wrong.str();
        Tally(walking, inUpdate);
    }

    // Which units joined and left since the last check, and how the ones that left did.
    void Tally(const WalkingUnits& walking, bool inUpdate)
    {
        std::vector<const Unit*> now(walking.begin(), walking.end());
        std::sort(now.begin(), now.end());
        std::vector<const Unit*> joined, left;
        std::set_difference(now.begin(), now.end(), watch->seen.begin(), watch->seen.end(), std::back_inserter(joined));
        std::set_difference(watch->seen.begin(), watch->seen.end(), now.begin(), now.end(), std::back_inserter(left));
        if (inUpdate)
            watch->sentInUpdate += static_cast<int>(joined.size());
        for (const Unit* unit : left) {
            const bool home =
                glm::distance(unit->transform().position(), unit->AreaDestination->transform().position()) < 0.01f;
            (home ? watch->landed : watch->died) += 1;
        }
        watch->seen = std::move(now);
    }
};

TEST(DecisionCounts, KeepUpWithWholeBattlesAtEveryPointOfTheFrame)
{
    const WatchedBattles battles("territories-decision-counts");
    for (const WatchedBattles::Case& c : WatchedBattles::Cases) {
        Watch watch;
        BattleSimulation::Setup setup = WatchedBattles::SetupOf(c, 5, 60.0f);
        setup.prepareWorld = [&](World& world) {
            GameObject* storage = world.FindIncludingInactive(std::string(PoolManager::StoragePrefix) + "Unit");
            world.CreateGameObject("AmongUnits", storage)->AddComponent<CountsWatcher>()->watch = &watch;
            CountsWatcher* last = world.CreateGameObject("AfterAll")->AddComponent<CountsWatcher>();
            last->watch = &watch;
            last->late = true;
        };
        const BattleSimulation::Outcome outcome = battles.Play(setup);
        const std::string battle = WatchedBattles::NameOf(c);
        EXPECT_EQ(watch.wrong, 0) << battle << ": " << watch.firstWrong;
        // The battle is a test only if units were sent mid-pass, died on the road and landed.
        EXPECT_GT(watch.sentInUpdate, 20) << battle;
        EXPECT_GT(watch.died, 20) << battle;
        EXPECT_GT(watch.landed, 20) << battle;
        EXPECT_GT(watch.optionChecks, 100) << battle;
        EXPECT_GT(outcome.frames, 100) << battle;
    }
}

}
