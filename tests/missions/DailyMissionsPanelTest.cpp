/*
 * Tests the daily missions panel on a fixed day: its rows, points bar, chests, reward popup, timed
 * payout and countdown. The fixture pins time zone and clock, builds the panel over two balance
 * labels, sets the balances and shows it. Tests then tap by path and step whole frames, because
 * the payout is checked frame by frame. Mission values are written straight into the saved
 * progress, and the panel picks them up on the next step.
 */
#include "missions/UIPanelDailyMissions.h"
#include "missions/UIPanelDailyMissionsChestItem.h"
#include "missions/UIPanelDailyMissionsChestRewardPanel.h"
#include "missions/UIPanelDailyMissionsItem.h"
#include "missions/UIPanelDailyMissionsRewardPopup.h"

#include "common/DateTime.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "missions/DailyMissionsLayout.h"
#include "progress/Progress.h"
#include "support/LocalZone.h"
#include "ui/AnimFlyCoins.h"
#include "ui/ButtonAnimatorController.h"
#include "ui/TextCurrency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr float Dt = 0.05f; // every wait of the payout is a whole number of frames

// The panel as the menu shows it, on a fixed day, over two balance labels.
class DailyMissionsPanel : public ::testing::Test {
protected:
    DailyMissionsPanel()
    {
        world.log.SetEcho(false);
        // The clock is set before the panel is built, so the day's missions belong to this date.
        // Noon leaves twelve hours to the countdown.
        SetNow(DateTime(2026, 6, 15, 12, 0, 0, DateTimeKind::Local));
        GameObject* canvas = UIFactory::CreateCanvas(world, "Canvas")->gameObject;
        DailyMissionsLayout::Balances balances;
        for (bool premium : {false, true}) {
            Text* text = UIFactory::CreateText(canvas, premium ? "Crystals" : "Coins", "", 40, Color::White());
            auto* label = text->gameObject->AddComponent<TextCurrency>();
            label->Text = text;
            label->IsPremium = premium;
            (premium ? balances.Crystals : balances.Coins) = label;
        }
        panel = DailyMissionsLayout::Build(canvas, balances);
        Progress::game().SetCoins(100);
        Progress::game().SetCrystals(10);
        panel->Show();
        world.Step(Dt);
    }

    void SetNow(const DateTime& now) { world.clock.Set(now.ToSystemTime()); }

    void Run(float seconds)
    {
        // Rounding matters because 0.05 has no exact binary form: a quotient just under a whole
        // number would lose a frame if it were cut off, and the payout checks are one frame apart.
        for (int i = 0, frames = static_cast<int>(std::lround(seconds / Dt)); i < frames; ++i)
            world.Step(Dt);
    }

    void Tap(const std::string& path)
    {
        Input::SimulateTap("Canvas/PanelMissions/Card/" + path);
        // A tap costs one frame, which counts in the timings of the payout test.
        world.Step(Dt);
    }

    UIPanelDailyMissionsItem* Row(const std::string& id) const
    {
        for (UIPanelDailyMissionsItem* row : panel->Missions)
            if (row->settingsMission && row->settingsMission->ID == id)
                return row;
        return nullptr;
    }

    std::string RowPath(const std::string& id) const { return Row(id)->gameObject->name + "/ButtonCollect"; }

    // The start-of-day "Enter Game" mission and five level wins, both collected: 25 points.
    void CollectTwentyFivePoints()
    {
        for (Progress::Game::Mission& record : Progress::game().DailyMissions)
            if (record.ID == "1000")
                record.Value = 5;
        // The panel needs a frame to see the five wins before the tap; until then the collect
        // button would still be closed.
        world.Step(Dt);
        Tap(RowPath("0100"));
        Tap(RowPath("1000"));
    }

    // Declared before the world, so the zone is in force before the world is built and is restored
    // only after the world is gone.
    LocalZone zone{"UTC0"};
    World world;
    UIPanelDailyMissions* panel = nullptr;
};

TEST_F(DailyMissionsPanel, ShowsTheDaysTenMissionsWithTheirProgress)
{
    ASSERT_EQ(Progress::game().DailyMissions.size(), 10u);
    UIPanelDailyMissionsItem* time = Row("3000");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->TextTitle->text, "Spend 15 Minutes In Game");
    EXPECT_EQ(time->TextValue->text, "00:00/15:00");
    EXPECT_FALSE(time->ButtonCollect->interactable);
    EXPECT_TRUE(time->ObjsNotCompleted[0]->activeSelf());
    UIPanelDailyMissionsItem* enter = Row("0100");
    EXPECT_TRUE(enter->ButtonCollect->interactable);
    EXPECT_TRUE(enter->ObjsCompleted[0]->activeSelf());
    // The step in the fixture moved the clock one frame past noon, so slightly less than twelve
    // hours remain and the text shows 11:59:59.
    EXPECT_EQ(panel->TextTime->text, "New quests in: <color=yellow>11:59:59</color>") << "a frame past noon";
}

TEST_F(DailyMissionsPanel, CollectedPointsFillTheBarAndReadyTheChestsTheyReach)
{
    CollectTwentyFivePoints();
    EXPECT_EQ(panel->TextPointsTotal->text, "25/150");
    EXPECT_FLOAT_EQ(panel->BarFillPoints->fillAmount, 25.0f / 150.0f);
    UIPanelDailyMissionsItem* enter = Row("0100");
    EXPECT_TRUE(enter->progressMission->Collected);
    EXPECT_TRUE(enter->ObjsCollected[0]->activeSelf());
    EXPECT_FALSE(enter->ButtonCollect->interactable);

    // 25 points reach the first chest but not the second, so the two neighbours show both states
    // after the same collection.
    UIPanelDailyMissionsChestItem* first = panel->ChestRewards[0];
    UIPanelDailyMissionsChestItem* second = panel->ChestRewards[1];
    EXPECT_TRUE(first->isRewardReady);
    EXPECT_TRUE(first->ChestAnim->IsPulsing());
    EXPECT_TRUE(first->ObjChestAnim->activeSelf());
    EXPECT_FALSE(second->isRewardReady);
    EXPECT_FALSE(second->ChestAnim->IsPulsing());
    EXPECT_FALSE(second->ObjChestAnim->activeSelf());

    // A collected mission keeps counting and is not paid again.
    Tap(RowPath("0100"));
    EXPECT_EQ(panel->TextPointsTotal->text, "25/150");
}

TEST_F(DailyMissionsPanel, ALockedChestShowsWhatItHoldsAtItsPlaceUntilTheNextPress)
{
    // No points have been collected, so this chest is locked and the tap shows its contents
    // instead of paying.
    Tap("Chest2/ButtonInfo");
    UIPanelDailyMissionsRewardPopup* popup = panel->ChestRewards[2]->PanelRewardPopup;
    EXPECT_FALSE(popup->gameObject->activeSelf()) << "a frame after the tap";
    world.Step(Dt);
    ASSERT_TRUE(popup->gameObject->activeSelf());
    EXPECT_EQ(popup->TextCoins->text, "60");
    EXPECT_EQ(popup->TextCrystals->text, "3");
    // Positions are compared on the canvas, since chest and popup need not share a parent.
    const float chestX = panel->ChestRewards[2]->gameObject->GetComponent<RectTransform>()->canvasPosition().x;
    EXPECT_FLOAT_EQ(popup->gameObject->GetComponent<RectTransform>()->canvasPosition().x, chestX);

    // Pressing down is enough to close the popup; no release follows. The coins checked below show
    // that looking into a chest pays nothing.
    Input::SimulatePointerDown({10, 10});
    world.Step(Dt);
    EXPECT_FALSE(popup->gameObject->activeSelf());
    EXPECT_EQ(Progress::game().Coins(), 100);
}

TEST_F(DailyMissionsPanel, AReadyChestPaysAtOneAndAHalfSecondsAndTheViewClosesAtTwoPointNine)
{
    CollectTwentyFivePoints();
    Tap("Chest0/ButtonInfo");
    UIPanelDailyMissionsChestRewardPanel* payout = panel->ChestRewardPanel;
    EXPECT_TRUE(payout->gameObject->activeSelf());
    EXPECT_EQ(payout->TextCoins->text, "20");
    Tap("Chest0/ButtonInfo"); // under the cover; a second tap must not pay twice
    Run(1.4f); // 1.45 s after the first tap
    EXPECT_EQ(Progress::game().Coins(), 100);
    EXPECT_FALSE(Progress::game().CollectedDailyMissionReward[0]);
    EXPECT_TRUE(payout->AnimCoins->Coins[0]->gameObject->activeSelf()) << "coins in flight";
    // The second tap took one frame and the wait 28, so this is the 30th frame after the first
    // tap: 30 x 0.05 = 1.5 s. Coins, crystals and the collected flag all change on it, not one
    // frame earlier.
    Run(0.05f);
    EXPECT_EQ(Progress::game().Coins(), 120);
    EXPECT_EQ(Progress::game().Crystals(), 11);
    EXPECT_TRUE(Progress::game().CollectedDailyMissionReward[0]);
    EXPECT_FALSE(payout->CurrencyCoins->CanUpdate) << "the balance counts up";

    // From 1.5 s this leads to 2.85 s, where the view is still open; one more frame makes 2.9 s
    // and closes it.
    Run(1.35f);
    EXPECT_TRUE(payout->gameObject->activeSelf());
    Run(0.05f);
    EXPECT_FALSE(payout->gameObject->activeSelf());
    EXPECT_EQ(payout->CurrencyCoins->Text->text, "120");

    UIPanelDailyMissionsChestItem* chest = panel->ChestRewards[0];
    EXPECT_TRUE(chest->isRewardCollected);
    EXPECT_FALSE(chest->ChestAnim->gameObject->activeSelf());
    EXPECT_TRUE(chest->ObjRewardCollected->activeSelf());
    EXPECT_FALSE(chest->ObjChestAnim->activeSelf());
    // Read again after the whole payout, so a late second payment from the second tap would show
    // here.
    EXPECT_EQ(Progress::game().Coins(), 120);
}

TEST_F(DailyMissionsPanel, TheCountdownRunsToMidnightAndTheNewDayStartsAfresh)
{
    // The text counts to the coming midnight: from 18:29:30 there are 05:30:30 left. Midnight
    // itself gives 00:00:00 and not 24 hours.
    struct Case {
        int hour, minute, second;
        const char* left;
    } cases[] = {{23, 59, 59, "00:00:01"}, {0, 0, 0, "00:00:00"}, {18, 29, 30, "05:30:30"}};
    for (const Case& c : cases)
        EXPECT_EQ(
            UIPanelDailyMissions::CountdownText(DateTime(2026, 6, 15, c.hour, c.minute, c.second, DateTimeKind::Local)),
            std::string("New quests in: <color=yellow>") + c.left + "</color>");

    CollectTwentyFivePoints();
    // Marks a chest as collected by hand, so that the new day has points, collected missions and a
    // chest flag to clear.
    Progress::game().CollectedDailyMissionReward[0] = true;
    SetNow(DateTime(2026, 6, 16, 0, 0, 1, DateTimeKind::Local));
    world.Step(Dt);
    world.Step(Dt);
    EXPECT_EQ(panel->TextPointsTotal->text, "0/150");
    EXPECT_EQ(Progress::game().CollectedDailyMissionReward, std::vector<bool>(6, false));
    EXPECT_FALSE(panel->ChestRewards[0]->isRewardReady);
    EXPECT_TRUE(Row("0100")->ButtonCollect->interactable) << "Enter Game is done again";
}

} // namespace
