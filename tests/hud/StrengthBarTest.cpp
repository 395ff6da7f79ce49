/*
 * Checks how the stacked layers of the status bar split the strength of the groups on the board.
 * Each test sets garrisons or walking units by hand, calls SetupStatusBar, directly or with
 * OnGameWin after it, and reads the layers' fill amounts; the last one reads their colours
 * instead. SetUp has already started a battle and run one frame, so the tests that count units
 * first switch the game off to keep their numbers fixed.
 */
#include "support/GameLoopFixture.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/PaletteColor.h"
#include "engine/ui/Image.h"
#include "hud/HUD.h"
#include "menu/Menu.h"
#include "world/ColorSettings.h"

#include <gtest/gtest.h>

namespace {

class StrengthBar : public GameLoopFixture {
protected:
    void SetUp() override
    {
        areas = BuildGame({{{0, 0}, 1}, {{4, 0}, 2}, {{0, 4}, 0}});
        menu->Play(true);
        Run(Dt);
    }

    void Counts(int player, int enemy, int neutral)
    {
        areas[0]->UnitsCount = player;
        areas[1]->UnitsCount = enemy;
        areas[2]->UnitsCount = neutral;
    }

    float Fill(int layer) const { return hud->FillBar[layer - 1]->fillAmount; }

    std::vector<Area*> areas;
};

// Each layer shows the shares of its group and the ones before it; neutral garrisons are
// nobody's strength.
TEST_F(StrengthBar, LayersAddUpTheGroupsShares)
{
    gameplay->IsGameActive = false; // no production between the frames
    // 30 / (30 + 10) gives 0.75 for layer 1. Layer 2 adds the enemy's 0.25 and reaches 1, and
    // later layers have nothing more to add.
    Counts(30, 10, 20);
    hud->SetupStatusBar();
    EXPECT_FLOAT_EQ(Fill(1), 0.75f);
    for (int layer = 2; layer <= HUD::FillBarCount; ++layer)
        EXPECT_FLOAT_EQ(Fill(layer), 1.0f) << "layer " << layer;
    EXPECT_TRUE(hud->FillBar[HUD::FillBarCount - 1]->gameObject->activeSelf()) << "five groups and one more shown";
}

TEST_F(StrengthBar, WalkingUnitsCountForTheirGroupAndAnEmptyBoardKeepsTheBar)
{
    gameplay->IsGameActive = false;
    Counts(0, 10, 20);
    // The first area now belongs to group 2 with no garrison, so the player's strength is only the
    // ten walkers: 10 / (10 + 10) = 0.5.
    areas[0]->SetGroup(2);
    for (int i = 0; i < 10; ++i)
        PlaceUnit(1, {0, 2, 0}, areas[0]);
    hud->SetupStatusBar();
    EXPECT_FLOAT_EQ(Fill(1), 0.5f) << "the player owns no area but has ten walking";

    // Both groups drop to zero, leaving a total that no share can be divided by.
    gameplay->Units.Clear();
    Counts(0, 0, 20);
    hud->SetupStatusBar();
    EXPECT_FLOAT_EQ(Fill(1), 0.5f) << "no strength left: the bar stays as it was";
}

TEST_F(StrengthBar, AWonBattleEndsWithTheBarAllThePlayers)
{
    gameplay->IsGameActive = false;
    Counts(30, 10, 20);
    hud->SetupStatusBar();
    gameplay->OnGameWin();
    for (int layer = 1; layer <= HUD::FillBarCount; ++layer)
        EXPECT_FLOAT_EQ(Fill(layer), 1.0f) << "layer " << layer;
}

TEST_F(StrengthBar, LayersTakeTheColoursOfTheGroupsOnTheBoard)
{
    for (int group = 1; group <= 2; ++group)
        EXPECT_EQ(hud->FillBar[group - 1]->color, ToColor(areas[group - 1]->colorSettings().colorAreaFull));
}

}
