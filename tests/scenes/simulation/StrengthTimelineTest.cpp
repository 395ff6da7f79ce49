#include "engine/platform/TempFolder.h"
#include "replay/TimelineChart.h"
#include "scenes/simulation/BattleSimulation.h"
#include "world/WorldDataLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

BattleSimulation::Outcome StrongBattleOfLevel(int level)
{
    const WorldData world = WorldDataLoader::Load(std::filesystem::path(TERRITORIES_DATA_DIR) / "world");
    const TempFolder saves("territories-timeline");
    BattleSimulation::Setup setup;
    setup.level = level;
    setup.bot = BattleSimulation::Bot::Strong;
    setup.timeline = true;
    return BattleSimulation(world, saves.path()).Play(setup);
}

// A won battle's timeline has a sample a second for every side, the player's line ends above
// every other, and each area the player took shows as a change of hands to the player.
TEST(StrengthTimeline, AWonBattleIsSampledEverySecondWithItsCaptures)
{
    const BattleSimulation::Outcome outcome = StrongBattleOfLevel(4);
    ASSERT_EQ(outcome.winner, "player");
    ASSERT_TRUE(outcome.timeline);
    const StrengthTimeline& timeline = *outcome.timeline;
    EXPECT_NEAR(timeline.seconds, outcome.seconds, 0.05);
    ASSERT_GE(timeline.sides.size(), 2u);
    for (const StrengthTimeline::Side& side : timeline.sides)
        EXPECT_EQ(side.strength.size(), static_cast<std::size_t>(timeline.seconds) + 1) << "group " << side.group;
    const StrengthTimeline::Side& player = timeline.sides.front();
    EXPECT_EQ(player.group, 1);
    for (std::size_t i = 1; i < timeline.sides.size(); ++i)
        EXPECT_LT(timeline.sides[i].strength.back(), player.strength.back());
    int taken = 0;
    for (const StrengthTimeline::Capture& capture : timeline.captures)
        taken += capture.group == 1;
    EXPECT_EQ(taken, timeline.areasTaken);
    EXPECT_GT(timeline.areasTaken, 0);
    EXPECT_GT(timeline.unitsSent, 0);

    const Bitmap chart = TimelineChart::Draw(timeline);
    const glm::vec4 c = player.colour;
    const std::uint32_t playerPixel = Color{c.r, c.g, c.b, 1.0f}.ToRgba8();
    int drawn = 0;
    for (std::uint32_t pixel : chart.Pixels())
        drawn += pixel == playerPixel;
    EXPECT_GT(drawn, chart.width()) << "the player's line runs across the chart";
}

// Units change hands only by falling (a taken area is empty when it changes owner), so every drop
// of a side's strength between two samples is units it lost, and a side wiped out lost at least
// its peak. Walking deaths and garrison hits both count: missing either breaks the bound.
TEST(StrengthTimeline, EachSideLosesAtLeastEveryDropOfItsStrength)
{
    for (int level : {4, 9}) {
        const BattleSimulation::Outcome outcome = StrongBattleOfLevel(level);
        ASSERT_TRUE(outcome.timeline) << "level " << level;
        const StrengthTimeline& timeline = *outcome.timeline;
        ASSERT_GE(timeline.sides.size(), 2u) << "level " << level;
        for (const StrengthTimeline::Side& side : timeline.sides) {
            int drops = 0, peak = 0;
            for (std::size_t i = 1; i < side.strength.size(); ++i)
                drops += std::max(0, side.strength[i - 1] - side.strength[i]);
            for (int strength : side.strength)
                peak = std::max(peak, strength);
            EXPECT_GE(side.lost, drops) << "level " << level << ", group " << side.group;
            if (side.strength.back() == 0)
                EXPECT_GE(side.lost, peak) << "level " << level << ", group " << side.group;
        }
        EXPECT_GT(timeline.SideOf(1)->lost, 0) << "level " << level;
        EXPECT_EQ(timeline.SideOf(0), nullptr) << "the neutral areas are no side";
    }
}

}
