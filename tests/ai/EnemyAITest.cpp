/*
 * Checks how AIEnemy ranks its options, how long it waits between decisions and how its PvP modes
 * pick from the list. The battle tests build a small level from positions and groups, start the
 * battle, set the garrisons and only then ask for a decision. Scores are compared exactly, so a
 * change to the scoring shows up here. Tests of random behaviour draw many times and check bounds
 * or frequencies.
 */
#include "support/BattleFixture.h"

#include "ai/AIEnemy.h"
#include "battle/Area.h"
#include "battle/Unit.h"
#include "progress/Progress.h"

#include <algorithm>
#include <map>

namespace {

class EnemyAITest : public BattleFixture {
protected:
    // An enemy of the given group playing the built level.
    AIEnemy* Enemy(int group, bool multiplayer = false)
    {
        // The group is set before InitAi, and the first WaitTime can be read as soon as this
        // returns.
        AIEnemy* ai = world.CreateGameObject("TestEnemy")->AddComponent<AIEnemy>();
        ai->GroupID = group;
        ai->InitAi(multiplayer);
        return ai;
    }

    // Puts the units straight on the road from the source's position, without the source having to
    // send waves.
    void Attack(Area* target, int group, Area* source, int count)
    {
        for (int i = 0; i < count; ++i)
            PlaceUnit(group, source->transform().position(), source, target);
    }

    // A hold is an option with neither source nor target; its value tells the kinds apart, 150
    // under an attack that can be absorbed and 50 for plain waiting.
    static bool Holds(const AIEnemy::Action& action, float value)
    {
        return !action.From && !action.To && action.Value == value;
    }
};

TEST_F(EnemyAITest, OutnumberedNeutralIsTakenWithTheWholeGarrison)
{
    std::vector<Area*> areas = BuildLevel({{{0, 0}, 2}, {{3, 0}, 0}, {{-8, 0}, 1}});
    StartBattle();
    // Twelve against ten is a margin of two, enough to attack; the next test has a margin of one
    // and waits.
    areas[0]->UnitsCount = 12;
    areas[1]->UnitsCount = 10;
    AIEnemy* ai = Enemy(2);
    ai->MakeDecision();
    ASSERT_FALSE(ai->Actions.empty());
    EXPECT_EQ(ai->Actions.front().From, areas[0]);
    EXPECT_EQ(ai->Actions.front().To, areas[1]);
    EXPECT_EQ(ai->Actions.front().Value, 100.0f);
    EXPECT_TRUE(areas[0]->IsSennding);
    // Long enough for two waves: 12 - 5 - 5 leaves 2.
    Run(0.3f);
    EXPECT_EQ(areas[0]->UnitsCount, 2) << "two waves of five have left";
}

TEST_F(EnemyAITest, NoMarginOfTwoMeansWaiting)
{
    std::vector<Area*> areas = BuildLevel({{{0, 0}, 2}, {{3, 0}, 1}});
    StartBattle();
    areas[0]->UnitsCount = 11;
    areas[1]->UnitsCount = 10;
    AIEnemy* ai = Enemy(2);
    ai->MakeDecision();
    // The attack is still listed, but its 49 falls just below the 50 for waiting, so nothing is
    // sent.
    EXPECT_TRUE(Holds(ai->Actions.front(), 50.0f));
    ASSERT_EQ(ai->Actions.size(), 2u);
    EXPECT_EQ(ai->Actions[1].Value, 49.0f) << "stronger in all but by one";
    EXPECT_FALSE(areas[0]->IsSennding);
}

TEST_F(EnemyAITest, HoldsUnderAnAttackItCanAbsorbAndReinforcesOneItCannot)
{
    std::vector<Area*> areas = BuildLevel({{{0, 0}, 2}, {{0, 3}, 2}, {{6, 0}, 1}});
    StartBattle();
    areas[0]->UnitsCount = 2;
    areas[1]->UnitsCount = 4;
    // Three attackers against a garrison of two still count as absorbable, so both own areas keep
    // their units.
    Attack(areas[0], 1, areas[2], 3);
    AIEnemy* ai = Enemy(2);
    ai->MakeDecision();
    EXPECT_TRUE(Holds(ai->Actions.front(), 150.0f));
    EXPECT_FALSE(areas[0]->IsSennding);
    EXPECT_FALSE(areas[1]->IsSennding);

    // No time has run, so the first three are still walking and five now head for the garrison of
    // two. The hold at 150 must vanish from the list, or it would outrank the reinforcement at 75.
    Attack(areas[0], 1, areas[2], 2);
    ai->MakeDecision();
    const AIEnemy::Action& best = ai->Actions.front();
    EXPECT_EQ(best.From, areas[1]);
    EXPECT_EQ(best.To, areas[0]);
    EXPECT_EQ(best.Value, 75.0f);
    EXPECT_TRUE(std::none_of(ai->Actions.begin(), ai->Actions.end(), [](const auto& a) { return a.Value == 150.0f; }));
    EXPECT_TRUE(areas[1]->IsSennding);
}

TEST_F(EnemyAITest, SinglePlayerRhythmComesFromTheAreaTuning)
{
    BuildLevel({{{0, 0}, 2}, {{3, 0}, 1}});
    StartBattle();
    float low = 100, high = 0;
    // Each round makes a new enemy. Its first wait feeds low and high, while the redrawn one is
    // held to the range of 6.4 to 8.4.
    for (int i = 0; i < 200; ++i) {
        AIEnemy* ai = Enemy(2);
        low = std::min(low, ai->WaitTime);
        high = std::max(high, ai->WaitTime);
        ai->ChangeWaitTime();
        EXPECT_GE(ai->WaitTime, 6.4f);
        EXPECT_LE(ai->WaitTime, 8.4f);
    }
    // The extremes show that the waits spread over the whole range. If draws are uniform, 200 of
    // them miss the lowest tenth with a chance of 0.9^200, below one in a billion.
    EXPECT_LT(low, 6.6f);
    EXPECT_GT(high, 8.2f);
}

TEST_F(EnemyAITest, LeagueThirteenDecidesEveryTwentiethOfASecondAfterAFirstWait)
{
    BuildLevel({{{0, 0}, 2}, {{3, 0}, 1}});
    StartBattle();
    // The league is set before the enemies are created. The first wait is 2 to 4 seconds, and only
    // the redrawn ones are short.
    Progress::game().PVPLeagueID = 13;
    for (int i = 0; i < 100; ++i) {
        AIEnemy* ai = Enemy(2, true);
        EXPECT_GE(ai->WaitTime, 2.0f);
        EXPECT_LE(ai->WaitTime, 4.0f);
        ai->ChangeWaitTime();
        EXPECT_GE(ai->WaitTime, 0.05f);
        EXPECT_LE(ai->WaitTime, 0.1f);
    }
    Progress::game().PVPLeagueID = 1;
    Progress::game().PVPSingleWins = 3;
    AIEnemy* ai = Enemy(2, true);
    for (int i = 0; i < 100; ++i) {
        ai->ChangeWaitTime();
        EXPECT_GE(ai->WaitTime, 1.0f);
        EXPECT_LE(ai->WaitTime, 2.0f);
    }
}

TEST_F(EnemyAITest, ProAfterTenWinsInARowPrefersThePlayer)
{
    // The two targets lie three units to either side of the source, so distance favours neither.
    std::vector<Area*> areas = BuildLevel({{{0, 0}, 2}, {{3, 0}, 1}, {{-3, 0}, 3}});
    StartBattle();
    Progress::game().PVPWinsInRow = 10;
    AIEnemy* ai = Enemy(2, true);
    ai->SetPVPEnemyMode(PVP_Mode::Pro);
    EXPECT_EQ(ai->ChanceToTargetPlayer, 99.0f);
    EXPECT_EQ(ai->gameObject->name, "AI_Pro_2_red");
    areas[0]->UnitsCount = 20;
    int playerPreferred = 0;
    // Each comparison adds 0 or 1. Both options are scored afresh every round, so the sum counts
    // how often the area of group 1 wins.
    for (int i = 0; i < 100; ++i)
        playerPreferred += ai->EvaluateActionMultiplayer({areas[0], areas[1], 0}) >
                           ai->EvaluateActionMultiplayer({areas[0], areas[2], 0});
    EXPECT_GE(playerPreferred, 95);
    EXPECT_LT(playerPreferred, 100 + 1);
}

TEST_F(EnemyAITest, NoobAndMidDrawFromTheirOptionRanges)
{
    std::vector<Area*> areas = BuildLevel({{{0, 0}, 2}, {{3, 0}, 1}});
    StartBattle();
    AIEnemy* ai = Enemy(2, true);
    ai->Actions.clear();
    // Values run from 100 down to 95, best first and all different, so a picked value tells its
    // position in the list.
    for (int i = 0; i < 6; ++i)
        ai->Actions.push_back({nullptr, nullptr, 100.0f - i});

    auto histogram = [&](PVP_Mode mode) {
        ai->SetPVPEnemyMode(mode);
        std::map<float, int> picks;
        for (int i = 0; i < 6000; ++i)
            ++picks[ai->ChooseAction().Value];
        return picks;
    };
    const std::map<float, int> noob = histogram(PVP_Mode::Noob);
    // 6000 draws over six options average 1000 each, with a standard deviation near 29, so 150
    // leaves ample room for chance. A value never drawn makes at() throw.
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(noob.at(100.0f - i), 1000, 150) << "uniform over all options";
    const std::map<float, int> mid = histogram(PVP_Mode::Mid);
    int topThree = 0;
    for (int i = 0; i < 3; ++i)
        topThree += mid.at(100.0f - i);
    // Four in five of 6000 is 4800; the other 1200 fall evenly on six options, which adds 600 for
    // the best three and makes 5400.
    EXPECT_NEAR(topThree, 5400, 200) << "four in five among the best three, else any";
    EXPECT_GT(mid.at(95.0f), 0);
    ai->SetPVPEnemyMode(PVP_Mode::Pro);
    EXPECT_EQ(ai->ChooseAction().Value, 100.0f);
}

}
