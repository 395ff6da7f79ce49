#include "engine/platform/TempFolder.h"
#include "progress/UpgradeRules.h"
#include "scenes/simulation/BattleSimulation.h"
#include "scenes/simulation/SimulationReport.h"
#include "world/WorldDataLoader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The campaign's difficulty curve, measured as the designers measure it (simulated battles with a
// bot on the player's side) at four fixed seeds per level instead of sixteen. The bounds leave room
// for the luck of four battles, so a change in the battle only fails this when it makes a level
// unwinnable for a skilled player, or the first levels hard for a beginner.
class CampaignCurveTest : public ::testing::Test {
protected:
    static constexpr int Runs = 4;
    static constexpr int LastLevel = 25;

    void SetUp() override
    {
#ifndef NDEBUG
        GTEST_SKIP() << "battles are only fast enough in an optimised build; ./test runs this one in Release";
#endif
    }

    static std::vector<SimulationReport::LevelFigures> Curve(BattleSimulation::Bot bot, int firstLevel, int lastLevel,
                                                             int upgrades = 0)
    {
        static const WorldData world = WorldDataLoader::Load(std::filesystem::path(TERRITORIES_DATA_DIR) / "world");
        const TempFolder saves("territories-curve");
        const BattleSimulation simulation(world, saves.path());
        SimulationReport report;
        for (int level = firstLevel; level <= lastLevel; ++level)
            for (int run = 0; run < Runs; ++run) {
                BattleSimulation::Setup setup;
                setup.level = level;
                setup.bot = bot;
                setup.upgrades = upgrades;
                setup.seed = static_cast<std::uint32_t>(1 + level * Runs + run);
                report.Add(simulation.Play(setup));
            }
        return report.Levels();
    }

    static void ExpectStrongWinsEveryLevel(int firstLevel, int lastLevel)
    {
        for (const SimulationReport::LevelFigures& level :
             Curve(BattleSimulation::Bot::Strong, firstLevel, lastLevel)) {
            EXPECT_GE(level.playerWins, 2) << "level " << level.level << " is out of a skilled player's reach";
            EXPECT_EQ(level.timeouts, 0) << "level " << level.level << " stalls";
            EXPECT_GT(level.medianSeconds, 20.0) << "level " << level.level;
            EXPECT_LT(level.medianSeconds, 200.0) << "level " << level.level;
        }
    }
};

TEST_F(CampaignCurveTest, ASkilledPlayerWinsEveryLevelOfTheFirstMap) { ExpectStrongWinsEveryLevel(0, 12); }

TEST_F(CampaignCurveTest, ASkilledPlayerWinsEveryLevelOfTheSecondMap) { ExpectStrongWinsEveryLevel(13, LastLevel); }

TEST_F(CampaignCurveTest, BeginnersWinTheFirstLevels)
{
    for (const SimulationReport::LevelFigures& level : Curve(BattleSimulation::Bot::Greedy, 0, 4))
        EXPECT_GE(level.playerWins, 3) << "level " << level.level;
    // The tutorial levels: even the enemies' own scoring, playing for the player, wins them.
    for (const SimulationReport::LevelFigures& level : Curve(BattleSimulation::Bot::Ai, 0, 2))
        EXPECT_GE(level.playerWins, 3) << "level " << level.level;
}

// With every menu upgrade at its top level a beginner still wins every level, and still has to
// play for it: no level falls in half a minute.
TEST_F(CampaignCurveTest, AFullyUpgradedBeginnerWinsEveryLevelButNotForNothing)
{
    for (const SimulationReport::LevelFigures& level :
         Curve(BattleSimulation::Bot::Greedy, 0, LastLevel, UpgradeRules::MaxLevel)) {
        EXPECT_GE(level.playerWins, 2) << "level " << level.level;
        EXPECT_GT(level.medianSeconds, 30.0) << "level " << level.level << " is a walkover";
    }
}

}
