#include "engine/core/World.h"
#include "engine/platform/TempFolder.h"
#include "replay/ReplayFormat.h"
#include "scenes/simulation/BattleSimulation.h"
#include "world/WorldDataLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// A bot battle recorded, written out, read back and played again from the file alone must end
// on the same board: anything in the battle that the replay does not carry (a random draw before
// the seed, a menu's state, a wrong hero level) shows up as a different hash.
class ReplayRoundTrip : public ::testing::Test {
protected:
    static const WorldData& Data()
    {
        static const WorldData world = WorldDataLoader::Load(std::filesystem::path(TERRITORIES_DATA_DIR) / "world");
        return world;
    }

    static void RoundTrip(BattleSimulation::Setup setup)
    {
        const TempFolder saves("territories-replay-trip");
        const BattleSimulation simulation(Data(), saves.path());
        setup.record = true;
        setup.fixedDt = 1.0f / 60.0f;
        setup.timeLimitSeconds = 240.0f;
        const BattleSimulation::Outcome recorded = simulation.Play(setup);
        ASSERT_TRUE(recorded.recorded) << "the battle wrote no replay";
        Replay replay;
        const std::string text = ReplayFormat::Write(*recorded.recorded);
        ASSERT_FALSE(ReplayFormat::Read(text, replay)) << text;
        EXPECT_EQ(ReplayFormat::Write(replay), text) << "the file reads back as it was written";

        EXPECT_FALSE(replay.orders.empty()) << "the bot gave no order to replay";
        BattleSimulation::Setup again;
        again.replay = &replay;
        again.seed = setup.seed + 1000; // the battle must not lean on the world's own seed
        const BattleSimulation::Outcome played = simulation.Play(again);
        ASSERT_TRUE(played.replayed) << text;
        EXPECT_EQ(played.replayed->result, replay.result);
        EXPECT_EQ(played.replayed->steps, replay.steps);
        EXPECT_EQ(played.replayed->hash, replay.hash)
            << "level " << replay.level << ", " << replay.orders.size() << " orders";
    }
};

// Cheap enough for the sanitized builds: one campaign level and one PvP match.
TEST_F(ReplayRoundTrip, ACampaignAndAPvpBattlePlayAgainFromTheirFiles)
{
    BattleSimulation::Setup campaign;
    campaign.level = 3;
    campaign.bot = BattleSimulation::Bot::Greedy;
    RoundTrip(campaign);
    BattleSimulation::Setup pvp;
    pvp.pvp = true;
    pvp.league = 4;
    pvp.pvpWins = BattleSimulation::FewestWinsToReach(4);
    pvp.bot = BattleSimulation::Bot::Strong;
    RoundTrip(pvp);
}

// Holds the battle's clock on every other frame, as a pause or an online battle waiting for its
// turn does: such frames still run, but nothing of the battle may move in them.
class ClockHeldEveryOtherFrame : public FrameSystem {
public:
    void AfterLateUpdate() override
    {
        held = !held;
        if (held)
            World::Current().time.holders.insert(this);
        else
            World::Current().time.holders.erase(this);
    }

private:
    bool held = false;
};

TEST_F(ReplayRoundTrip, FramesWithTheClockHeldChangeNothing)
{
    const TempFolder saves("territories-replay-held");
    const BattleSimulation simulation(Data(), saves.path());
    for (bool pvp : {false, true}) {
        BattleSimulation::Setup setup;
        setup.pvp = pvp;
        setup.level = 3;
        setup.bot = BattleSimulation::Bot::Greedy;
        setup.record = true;
        setup.fixedDt = 1.0f / 60.0f;
        setup.timeLimitSeconds = 240.0f;
        const BattleSimulation::Outcome recorded = simulation.Play(setup);
        ASSERT_TRUE(recorded.recorded);
        BattleSimulation::Setup again;
        again.replay = &*recorded.recorded;
        again.prepareWorld = [](World& world) { world.AddSystem(std::make_unique<ClockHeldEveryOtherFrame>()); };
        const BattleSimulation::Outcome played = simulation.Play(again);
        ASSERT_TRUE(played.replayed) << (pvp ? "pvp" : "campaign");
        EXPECT_EQ(played.replayed->steps, recorded.recorded->steps) << (pvp ? "pvp" : "campaign");
        EXPECT_EQ(played.replayed->hash, recorded.recorded->hash) << (pvp ? "pvp" : "campaign");
    }
}

// Every campaign level and three PvP leagues; only fast enough optimised (./test runs it in
// Release beside the campaign curve).
TEST_F(ReplayRoundTrip, CampaignCurveEveryLevelAndThreeLeagues)
{
#ifndef NDEBUG
    GTEST_SKIP() << "battles are only fast enough in an optimised build; ./test runs this one in Release";
#endif
    for (int level = 0; level <= 25; ++level) {
        BattleSimulation::Setup setup;
        setup.level = level;
        setup.seed = 7 + level;
        setup.bot = BattleSimulation::Bot::Strong;
        RoundTrip(setup);
    }
    for (int league : {1, 7, 13}) {
        BattleSimulation::Setup setup;
        setup.pvp = true;
        setup.league = league;
        setup.pvpWins = BattleSimulation::FewestWinsToReach(league);
        setup.seed = 40 + league;
        setup.bot = BattleSimulation::Bot::Greedy;
        RoundTrip(setup);
    }
}

}
