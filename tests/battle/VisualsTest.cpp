/*
 * Checks what a battle shows: territory colours, count labels, tower flags, the aiming arrow,
 * units and the patterns for colour-blind players. The tests change the state of the game and then
 * read the renderers, either straight after a direct call or once some frames have run. Expected
 * colours are taken from ColorSettingsGlobal by group, not written out, so palette changes do not
 * break them. The fixture starts a battle with the player's, an enemy's and a neutral area at
 * indices 0, 1 and 2.
 */
#include "support/BattleFixture.h"

#include "battle/Area.h"
#include "battle/Arrow.h"
#include "battle/GameplayManager.h"
#include "battle/Tower.h"
#include "battle/Unit.h"
#include "battle/UnitsManager.h"
#include "engine/render/PolygonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "progress/Progress.h"
#include "ui/GameArt.h"
#include "ui/GroupMarks.h"
#include "world/ColorSettingsGlobal.h"

namespace {

// Compares each channel with a small tolerance, because blended colours carry rounding errors.
void ExpectColor(const Color& actual, const glm::vec4& expected)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

class Visuals : public BattleFixture {
protected:
    std::vector<Area*> areas;

    void SetUp() override
    {
        areas = BuildLevel({{{0, 0}, 1}, {{6, 0}, 2}, {{0, 6}, 0}});
        StartBattle();
    }

    // Asks for the palette on every call and keeps no copy, so the same group yields a new colour
    // once the player has chosen another.
    ColorSettings Colors(int group) const { return ColorSettingsGlobal::Instance()->GetColor(group); }
};

TEST_F(Visuals, TerritoriesFillTowardsTheirFullColour)
{
    Area* area = areas[0];
    // 25 units are half of the 50 that fill the area, so the colour is the mean of the two ends.
    // Counts outside the range, 80 and -3, must stop at the ends and not run past them.
    area->UnitsCount = 25;
    area->SetAreaColor(false);
    const ColorSettings colors = Colors(1);
    ExpectColor(area->AreaRenderer->color, (colors.colorArea + colors.colorAreaFull) * 0.5f);
    area->UnitsCount = 80;
    area->SetAreaColor(false);
    ExpectColor(area->AreaRenderer->color, colors.colorAreaFull);
    area->UnitsCount = -3;
    area->SetAreaColor(false);
    ExpectColor(area->AreaRenderer->color, colors.colorArea);
    // The flag asks for the full colour whatever the count, which is still -3 here.
    area->SetAreaColor(true);
    ExpectColor(area->AreaRenderer->color, colors.colorAreaFull);
}

TEST_F(Visuals, CountLabelsShowTheCountInTheAreaBelowTheTower)
{
    world.Step(Dt);
    Area* area = areas[1];
    EXPECT_EQ(area->TextCount->text, "10");
    // The tower stands at the upper left of the square: the count takes the widest part below it.
    const glm::vec3 offset = area->TextCount->transform().position() - area->transform().position();
    EXPECT_LT(glm::distance(offset, area->TextOffset), 1e-5f);
    EXPECT_LT(offset.y, 0.0f);
    // The larger of the two offsets has to stay below half the side, which keeps the label's
    // position inside the square.
    EXPECT_LT(std::max(std::abs(offset.x), std::abs(offset.y)), TerritoryHalfSize);
}

TEST_F(Visuals, TowersFlyTheOwnersFlagAndRaiseItWhenTheOwnerChanges)
{
    Tower* neutral = areas[2]->Tower;
    EXPECT_FALSE(neutral->ObjFlag->activeSelf()) << "neutral towers have no flag";
    Tower* enemy = areas[1]->Tower;
    EXPECT_TRUE(enemy->ObjFlag->activeSelf());
    ExpectColor(enemy->FlagRenderer->color, Colors(2).colorBuilding);
    const glm::vec3 offset = enemy->transform().position() - areas[1]->transform().position();
    EXPECT_NEAR(offset.x, -0.43f, 1e-4f);
    EXPECT_NEAR(offset.y, 0.43f, 1e-4f);

    // Captured by the player: the flag springs up from beside the tower over half a second.
    Arrive(areas[2], 1, areas[0], 10);
    ASSERT_EQ(areas[2]->GroupID, 1);
    EXPECT_TRUE(neutral->ObjFlag->activeSelf());
    // 0.24 s is just under half of the rise, so the scale should be near the middle; the wide
    // bounds of 0.3 and 0.7 do not tie the test to exact frames. Another 0.3 s makes 0.54 s, past
    // the end.
    Run(0.24f);
    const glm::vec3 halfway = neutral->ObjFlag->transform.localScale;
    EXPECT_GT(halfway.x, 0.3f * neutral->NeededScale.x);
    EXPECT_LT(halfway.x, 0.7f * neutral->NeededScale.x);
    Run(0.3f);
    EXPECT_LT(glm::distance(neutral->ObjFlag->transform.localScale, neutral->NeededScale), 1e-5f);
    EXPECT_LT(glm::distance(neutral->ObjFlag->transform.localPosition, neutral->StartPosition), 1e-5f);
    ExpectColor(neutral->FlagRenderer->color, Colors(1).colorBuilding);

    // The palette is read every frame: a new player colour shows at once.
    Progress::game().IdColor = 2;
    world.Step(Dt);
    ExpectColor(neutral->FlagRenderer->color, Colors(1).colorBuilding);
    // For the player's group the palette is indexed by IdColor, so the 2 here is a palette entry
    // and has nothing to do with group 2.
    EXPECT_EQ(ColorSettingsGlobal::Instance()->GetColor(1).colorBuilding,
              ColorSettingsGlobal::Instance()->Colors[2].colorBuilding);
}

TEST_F(Visuals, ATowerBorrowedByAnAreaOfTheSameOwnerDoesNotReplayTheFlag)
{
    Tower* tower = areas[0]->Tower;
    // Long enough for a rise of half a second to finish before the towers go back.
    Run(1.0f);
    gameplay->Reset();
    StartBattle();
    // Each area takes the first free tower again, in the same order, with the same owner.
    EXPECT_EQ(areas[0]->Tower, tower);
    // Read straight after the start: a flag that replayed its rise would still be far from full
    // size.
    EXPECT_LT(glm::distance(tower->ObjFlag->transform.localScale, tower->NeededScale), 1e-5f);
}

TEST_F(Visuals, AFlagCutShortByTheBattlesEndStandsFullInTheNextBattle)
{
    // Taking the enemy's last area wins; the end of the battle gives the area back its designed
    // owner, whose flag starts to rise as the tower goes back to the pool.
    Tower* tower = areas[1]->Tower;
    Arrive(areas[1], 1, areas[0], 20);
    ASSERT_FALSE(gameplay->IsGameActive);
    // The player captured this area, yet the tower carries group 2 again: the designed owner was
    // restored before the tower was given back.
    ASSERT_EQ(tower->GroupID, 2);
    // The next battle lends the same tower to the same owner: no rise, the full flag at once.
    StartBattle();
    ASSERT_EQ(areas[1]->Tower, tower);
    EXPECT_TRUE(tower->ObjFlag->activeSelf());
    EXPECT_LT(glm::distance(tower->ObjFlag->transform.localScale, tower->NeededScale), 1e-5f);
    EXPECT_LT(glm::distance(tower->ObjFlag->transform.localPosition, tower->StartPosition), 1e-5f);
}

TEST_F(Visuals, ArrowRunsFromTheAreaToThePointerAndRingsAValidTarget)
{
    Arrow* arrow = Arrow::Instance();
    arrow->Enable(true);
    const glm::vec3 from = areas[0]->transform().position();
    arrow->SetPositions(from, {0, 4, -10}, false, nullptr);
    // The pointer is 4 units straight above the area, and the line is shortened by the offset to
    // leave a gap.
    EXPECT_NEAR(arrow->newLine->localScale.y, 4.0f - arrow->Offset.y, 1e-4f);
    // The pointer's direction is 90 degrees. The line and the head have different base rotations,
    // so the same direction gives 90 - 270 = -180 for the line and 0 for the head.
    EXPECT_NEAR(arrow->newLine->localEulerAngles.z, 90.0f - 270.0f, 1e-3f);
    EXPECT_NEAR(arrow->ArrowHead->transform.localEulerAngles.z, 0.0f, 1e-3f);
    // The pointer's depth of -10 is dropped, keeping the head on the board's plane.
    EXPECT_EQ(arrow->ArrowHead->transform.position(), glm::vec3(0, 4, 0));
    EXPECT_FALSE(arrow->ObjCircleTower->activeSelf());
    ExpectColor(arrow->spriteLine->color, Colors(1).colorArea);

    // The distance is only about 0.14, less than the offset, so the length has to stop at 0 and
    // not turn negative.
    arrow->SetPositions(from, {0.1f, 0.1f, 0}, false, nullptr);
    EXPECT_EQ(arrow->newLine->localScale.y, 0.0f) << "closer than the offset: only the head shows";

    arrow->SetPositions(from, {6, 0, 0}, true, areas[1]);
    EXPECT_TRUE(arrow->ObjCircleTower->activeSelf());
    EXPECT_EQ(arrow->ObjCircleTower->transform.position(), areas[1]->transform().position());

    // The ring was switched on by SetPositions, not by Enable, but hiding the arrow has to take it
    // along.
    arrow->Enable(false);
    EXPECT_FALSE(arrow->ArrowHead->activeSelf());
    EXPECT_FALSE(arrow->newLine->gameObject.activeSelf());
    EXPECT_FALSE(arrow->ObjCircleTower->activeSelf());
}

TEST_F(Visuals, UnitsWearTheirGroupsHeroAndFighterColour)
{
    areas[1]->SendUnitsToArea(areas[0]);
    ASSERT_FALSE(gameplay->Units.empty());
    const Unit* unit = gameplay->Units.front();
    ExpectColor(unit->MeshRenderer->color, Colors(2).colorFighter);
    // Checked first because two null sprites would also be equal in the next comparison.
    ASSERT_NE(unit->MeshRenderer->sprite, nullptr);
    EXPECT_EQ(unit->MeshRenderer->sprite, UnitsManager::Instance()->UnitsLevelData[2]->Mesh);
}

// The switch reaches all three: the territory, the flag over it and the units it sends; off again,
// the plain looks come back.
TEST_F(Visuals, WithColourBlindGroupsAreasFlagsAndUnitRimsWearTheGroupsPattern)
{
    const FillPattern dots = ColorSettingsGlobal::PatternOf(2);
    Progress::settings().IsColorBlindGroups = true;
    // The territory takes its pattern when it is coloured again, hence the direct call; the flag
    // is checked after the frame that follows.
    areas[1]->SetAreaColor(false);
    Run(Dt);
    EXPECT_EQ(areas[1]->AreaRenderer->pattern, dots);
    EXPECT_EQ(areas[2]->AreaRenderer->pattern, FillPattern::None) << "neutral";
    EXPECT_EQ(areas[1]->Tower->FlagRenderer->sprite, &GroupMarks::Flag(dots));
    // The pattern changes the flag's sprite but leaves its colour as it was.
    ExpectColor(areas[1]->Tower->FlagRenderer->color, Colors(2).colorBuilding);
    areas[1]->SendUnitsToArea(areas[0]);
    ASSERT_FALSE(gameplay->Units.empty());
    const Unit* patterned = gameplay->Units.front();
    EXPECT_TRUE(patterned->RimRenderer->gameObject->activeSelf());
    EXPECT_EQ(patterned->RimRenderer->sprite, &GroupMarks::UnitRim(dots));

    Progress::settings().IsColorBlindGroups = false;
    Run(1.0f);
    EXPECT_EQ(areas[1]->Tower->FlagRenderer->sprite, &GameArt::Flag());
    areas[1]->SetAreaColor(false);
    EXPECT_EQ(areas[1]->AreaRenderer->pattern, FillPattern::None);
    // Sent after the switch is off, so these units must have no rim. The loop looks at group 1
    // alone, because enemy units sent earlier may still be walking.
    areas[0]->SendUnitsToArea(areas[2]);
    Run(Dt);
    for (const Unit* unit : gameplay->Units) {
        if (unit->GroupID == 1)
            EXPECT_FALSE(unit->RimRenderer->gameObject->activeSelf());
    }
}

}
