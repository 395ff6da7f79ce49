/*
 * Checks that the campaign loop moves on after a win and repeats the level after a loss. SetUp
 * builds a map of two levels and lets the loop start the first battle itself. A test then forces a
 * result with Overrun, waits for it in Outcome, and runs past the result pause to see which level
 * came up.
 */
#include "support/BattleFixture.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "progress/Progress.h"
#include "scenes/battle/CampaignLoop.h"

#include <optional>

namespace {

class Campaign : public BattleFixture {
protected:
    void SetUp() override
    {
        WorldData data = TestWorld({{{0, 0}, 1}, {{4, 0}, 2}});
        // Level 0 has two areas and this one three, so the number of areas tells which level is
        // being played.
        data.Maps[0].Levels.push_back(Level({{{0, 20}, 1}, {{4, 20}, 2}, {{0, 24}, 3}}));
        scene = BattleSceneBuilder::Build(world, data);
        gameplay = scene.gameplay;
        CampaignLoop* loop = world.CreateGameObject("CampaignLoop")->AddComponent<CampaignLoop>();
        loop->Gameplay = gameplay;
        loop->WorldController = scene.mapSettings;
        Run(2 * Dt);
        gameplay->BattleEnded.Add([this](bool won) { result = won; });
    }

    std::optional<bool> result;

    // Steps until the battle in play ends.
    bool Outcome()
    {
        // A result left from the previous battle would end the loop before its first step.
        result.reset();
        for (int frame = 0; frame < 1000 && !result; ++frame)
            world.Step(Dt);
        // A battle still undecided after 1000 frames also reads as false, so the loss check is
        // paired with one that the battle has stopped.
        return result.value_or(false);
    }

    // Empties every area of one side into the other's, with enough units to take them all.
    void Overrun(int attacker)
    {
        for (Area* from : gameplay->Areas)
            for (Area* to : gameplay->Areas)
                if (from->GroupID == attacker && to->GroupID != attacker) {
                    from->UnitsCount = 40;
                    from->SendUnitsToArea(to);
                    break;
                }
    }
};

TEST_F(Campaign, AWinPlaysTheNextLevelAndALossTheSameOneAgain)
{
    ASSERT_TRUE(gameplay->IsGameActive);
    EXPECT_EQ(gameplay->Areas.size(), 2u);

    Overrun(1);
    EXPECT_TRUE(Outcome());
    EXPECT_FALSE(gameplay->IsGameActive);
    EXPECT_EQ(Progress::game().CurrentLevel, 1);
    Run(CampaignLoop::ResultSeconds + 0.1f);
    EXPECT_TRUE(gameplay->IsGameActive);
    EXPECT_EQ(gameplay->Areas.size(), 3u) << "level 1";

    gameplay->Areas[0]->UnitsCount = 0;
    Overrun(2);
    EXPECT_FALSE(Outcome());
    EXPECT_FALSE(gameplay->IsGameActive);
    EXPECT_EQ(Progress::game().CurrentLevel, 1);
    Run(CampaignLoop::ResultSeconds + 0.1f);
    EXPECT_TRUE(gameplay->IsGameActive);
    EXPECT_EQ(gameplay->Areas.size(), 3u) << "level 1 again";
}

}
