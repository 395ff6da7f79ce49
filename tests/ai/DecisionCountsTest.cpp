// A decision counts the walking units once; its options must be those of counting them again
// for every order, as the scoring first did.
#include "support/BattleFixture.h"
#include "support/reference/RecountedOptionCounts.h"

#include "ai/AIEnemy.h"
#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/PoolManager.h"
#include "battle/Unit.h"
#include "engine/core/GameObject.h"

#include <random>

namespace {

class DecisionCountsTest : public BattleFixture {
protected:
    void ClearWalking()
    {
        for (Unit* unit : gameplay->Units)
            PoolManager::Instance()->ReturnToPool(unit->gameObject, "Unit");
        gameplay->Units.clear();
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
        for (int i = 0; i < walking; ++i)
            PlaceUnit(group(random), {0, 0, 0}, areas[pick(random)])->AreaDestination = areas[pick(random)];

        for (int decider = 1; decider <= 4; ++decider) {
            AIEnemy* ai = world.CreateGameObject("Decider")->AddComponent<AIEnemy>();
            ai->GroupID = decider;
            ai->InitAi(board % 2 == 1);
            ai->PVPMode = PVP_Mode::Pro;
            // PvP scoring draws from the generator: both lists see the same draws.
            const Random before = Random::Global();
            const std::vector<AIEnemy::Action> expected =
                ai->ScoreOptions([&](const Area& from, const Area& to) { return RecountedOptionCounts(from, to, decider); });
            Random::Global() = before;
            ai->MakeDecision();
            const std::vector<AIEnemy::Action>& got = ai->Actions;
            ASSERT_EQ(got.size(), expected.size()) << "board " << board << ", group " << decider;
            for (std::size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(got[i].From, expected[i].From) << "board " << board << ", option " << i;
                EXPECT_EQ(got[i].To, expected[i].To) << "board " << board << ", option " << i;
                EXPECT_EQ(got[i].Value, expected[i].Value) << "board " << board << ", option " << i;
            }
            if (!expected.empty()) {
                holds += expected.front().Value == 150.0f;
                sends += expected.front().From != nullptr;
            }
            world.Destroy(ai->gameObject);
        }
    }
    // The boards hold both kinds of choice.
    EXPECT_GT(holds, 5);
    EXPECT_GT(sends, 5);
}

}
