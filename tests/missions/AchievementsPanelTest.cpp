/*
 * Builds the achievements panel alone on a canvas and checks what its rows show while ladders are
 * climbed. A test writes a ladder's saved record, shows the panel, steps a frame and reads the
 * row; a claim goes through a simulated tap on the row's button, so row, ladder and crystal
 * balance are tested together.
 */
#include "missions/UIPanelAchievements.h"
#include "missions/UIPanelAchievementsItem.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "missions/AchievementLadders.h"
#include "missions/AchievementsLayout.h"
#include "progress/Progress.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class AchievementsPanel : public ::testing::Test {
protected:
    AchievementsPanel()
    {
        world.log.SetEcho(false);
        panel = AchievementsLayout::Build(UIFactory::CreateCanvas(world, "Canvas")->gameObject);
        Progress::game().SetCrystals(0);
    }

    // The row of a ladder, in the panel's display order.
    UIPanelAchievementsItem* Row(MissionType type) const
    {
        // The panel's rows and possibleMissions share their order, so an index in one is valid for
        // the other. A type missing from the list gives null.
        for (std::size_t i = 0; i < UIPanelAchievements::possibleMissions.size(); ++i)
            if (UIPanelAchievements::possibleMissions[i] == type)
                return panel->Achievements[i];
        return nullptr;
    }

    static Progress::Game::Achievement& Record(MissionType type)
    {
        // Returns the saved record itself and not a copy, so a test that writes to it changes the
        // progress the panel reads.
        return *AchievementLadders::CurrentRung(type).record;
    }

    void Claim(MissionType type)
    {
        // The tap is only simulated input; the step after it lets the button act on it.
        Input::SimulateTap(Row(type)->gameObject->Path() + "/ButtonCollect");
        world.Step(0.02f);
    }

    World world;
    UIPanelAchievements* panel = nullptr;
};

TEST_F(AchievementsPanel, TwelveWinsClaimTwoRungsAndThenWaitForTheThird)
{
    Record(MissionType::CompleteLevels).Value = 12;
    panel->Show();
    world.Step(0.02f);
    UIPanelAchievementsItem* levels = Row(MissionType::CompleteLevels);
    ASSERT_EQ(levels, panel->Achievements[0]);
    // Twelve wins pass the targets 5 and 10 but not 25. The third claim must therefore do nothing,
    // and the crystals go 5, 10, 10.
    struct Step {
        const char* id;
        const char* title;
        const char* value;
        bool ready;
    } steps[] = {
        {"300", "Complete 5 Levels", "12/5", true},
        {"301", "Complete 10 Levels", "12/10", true},
        {"302", "Complete 25 Levels", "12/25", false},
    };
    int crystals = 0;
    for (const Step& step : steps) {
        EXPECT_EQ(levels->settingsMission->ID, step.id);
        EXPECT_EQ(levels->TextTitle->text, step.title);
        EXPECT_EQ(levels->TextValue->text, step.value);
        EXPECT_EQ(levels->TextReward->text, "5");
        EXPECT_EQ(levels->ButtonCollect->interactable, step.ready) << step.id;
        Claim(MissionType::CompleteLevels);
        crystals += step.ready ? 5 : 0;
        EXPECT_EQ(Progress::game().Crystals(), crystals);
    }
    EXPECT_EQ(levels->settingsMission->ID, "302");
}

TEST_F(AchievementsPanel, TheTopColourRungFinishesItsLadderForGood)
{
    Progress::Game::Achievement& colours = Record(MissionType::BuyColors);
    // Level and ID are set together because climbing moves both: rung 605 goes with level 6, as
    // 703 does with level 4 below.
    colours.Level = 6;
    colours.ID = "605";
    colours.Value = 6;
    panel->Show();
    world.Step(0.02f);
    UIPanelAchievementsItem* row = Row(MissionType::BuyColors);
    EXPECT_TRUE(row->isMax);
    EXPECT_TRUE(row->ButtonCollect->interactable);
    // Standing on the top rung is not enough to show the ladder as finished; that takes the claim.
    EXPECT_FALSE(row->ObjMax->activeSelf());

    Claim(MissionType::BuyColors);
    // Extra frames show that the finished state lasts and the reward is paid once.
    for (int frame = 0; frame < 3; ++frame)
        world.Step(0.02f);
    EXPECT_EQ(Progress::game().Crystals(), 5);
    EXPECT_TRUE(row->ObjMax->activeSelf());
    EXPECT_FALSE(row->ObjActive->activeSelf());
    EXPECT_TRUE(row->ObjsCollected[0]->activeSelf());
    EXPECT_FALSE(row->ButtonCollect->interactable);
    EXPECT_EQ(row->TextTitle->text, "Collect 6 Colors");
}

TEST_F(AchievementsPanel, PlayTimeReadsAsHoursMinutesAndSeconds)
{
    Progress::Game::Achievement& time = Record(MissionType::TimeSpent);
    time.Level = 4;
    time.ID = "703";
    // The value is in seconds: 1800 is half of the hour asked for, hence 00:30:00 and no claim.
    time.Value = 1800;
    panel->Show();
    world.Step(0.02f);
    UIPanelAchievementsItem* row = Row(MissionType::TimeSpent);
    EXPECT_EQ(row->TextTitle->text, "Spend 1 Hour In Game");
    EXPECT_EQ(row->TextValue->text, "00:30:00/01:00:00");
    EXPECT_FALSE(row->ButtonCollect->interactable);
}

} // namespace
