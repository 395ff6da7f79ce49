/*
 * Summons heroes from the portal and checks what each summon costs, what it adds to the player's
 * records and how the cards are revealed. A summon is paid by the free first draw, by crystals or
 * by watched videos, and each card then either makes a hero owned or adds a duplicate. Because the
 * draw is random, the tests count owned heroes and duplicates together or fix the ownership
 * beforehand. A reveal is finished before the next summon, and after a change of balance some time
 * is run before the buttons are read.
 */
#include "support/HeroesScreenFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "heroes/PortalCharacterItem.h"

#include <array>

namespace {

class Portal : public HeroesScreenFixture {
protected:
    // The base constructor has finished by now, so the portal already exists. Passing true opens
    // it as from the menu, which decides what stays visible behind it and where closing leads.
    Portal()
    {
        portal->Show(true);
        world.Step(Dt);
    }

    // A new player already owns the Miner, so this starts at 1 and not at 0.
    static int Owned()
    {
        int owned = 0;
        for (const Progress::Game::Unit& unit : Progress::game().Units)
            owned += unit.IsBought ? 1 : 0;
        return owned;
    }

    static int Duplicates()
    {
        int duplicates = 0;
        for (const Progress::Game::Unit& unit : Progress::game().Units)
            duplicates += unit.Duplicates();
        return duplicates;
    }
};

TEST_F(Portal, TheFirstSingleSummonIsFreeThenItCosts25Crystals)
{
    EXPECT_FALSE(panel->ObjUnitsActive->activeSelf()) << "from the menu the portal stands alone";
    EXPECT_TRUE(portal->ObjCard1PriceFree->activeSelf());
    TapPortal("ButtonPortalX1");
    EXPECT_TRUE(Progress::game().FreeUnitGifted);
    EXPECT_EQ(MissionProgress("SummonUnit"), 1);
    // A card raises exactly one of the two sums, so the total is 2 whether the draw gave a new
    // hero (2 + 0) or the Miner again (1 + 1).
    EXPECT_EQ(Owned() + Duplicates(), 2) << "the Miner and the summoned card";
    EXPECT_TRUE(portal->ObjCards->activeSelf());
    EXPECT_TRUE(portal->ObjCard1PriceMoney->activeSelf());
    FinishReveal();
    EXPECT_TRUE(portal->ObjPortal->activeSelf());

    Progress::game().SetCrystals(24);
    // The open portal picks up the new balance by itself, given this time.
    Run(0.6f);
    EXPECT_FALSE(portal->ButtonPortalX1->interactable);
    // Calling the handler directly goes past the disabled button, so this shows that the handler
    // checks the price as well.
    portal->OnSummon1();
    EXPECT_EQ(Progress::game().Crystals(), 24);
    EXPECT_EQ(MissionProgress("SummonUnit"), 1);

    Progress::game().SetCrystals(25);
    Run(0.6f);
    TapPortal("ButtonPortalX1");
    EXPECT_EQ(Progress::game().Crystals(), 0);
    EXPECT_EQ(MissionProgress("SummonUnit"), 2);
}

TEST_F(Portal, TenWatchedVideosPayForThreeCards)
{
    Progress::game().AdsWatchedTotal = 23;
    // Each round takes ten videos: 23 becomes 13, then 3, which no longer pays for another.
    for (int expected : {13, 3}) {
        Run(0.6f);
        EXPECT_TRUE(portal->ButtonPortalX5->interactable);
        TapPortal("ButtonPortalX5");
        EXPECT_EQ(Progress::game().AdsWatchedTotal, expected);
        EXPECT_TRUE(portal->ObjCards5->activeSelf());
        FinishReveal();
    }
    Run(0.6f);
    EXPECT_EQ(portal->TextPriceCardsAds->text, "3/10");
    EXPECT_FALSE(portal->ButtonPortalX5->interactable);
    portal->OnSummon3();
    EXPECT_EQ(Progress::game().AdsWatchedTotal, 3);
    // Two summons of three cards; the button and card group named with a 5 deal three.
    EXPECT_EQ(MissionProgress("SummonUnit"), 6);
}

TEST_F(Portal, TenCardsCost225CrystalsAndMayRepeatAHero)
{
    Progress::game().SetCrystals(500);
    Run(0.6f);
    TapPortal("ButtonPortalX10");
    EXPECT_EQ(Progress::game().Crystals(), 275);
    EXPECT_EQ(MissionProgress("SummonUnit"), 10);
    // The Miner is taken off because it was owned before the summon.
    EXPECT_EQ(Owned() - 1 + Duplicates(), 10) << "every card is a new hero or a duplicate";
    int badges = 0;
    for (PortalCharacterItem* card : portal->Cards10) {
        EXPECT_NE(card->CurrentCharacter, nullptr) << card->ID;
        badges += card->ObjDuplicate->activeSelf() ? 1 : 0;
    }
    // A hero drawn three times in one summon is new once and a duplicate twice, so it adds two
    // badges and two duplicates.
    EXPECT_EQ(badges, Duplicates());
}

TEST_F(Portal, AnOwnedHeroBecomesADuplicateAndANewOneKeepsItsStoredLevel)
{
    // With every hero owned, any draw has to be a duplicate.
    for (Progress::Game::Unit& unit : Progress::game().Units)
        unit.IsBought = true;
    TapPortal("ButtonPortalX1");
    PortalCharacterItem* card = portal->Cards1[0];
    EXPECT_TRUE(card->ObjDuplicate->activeSelf());
    EXPECT_EQ(Record(card->ID).Duplicates(), 1);
    FinishReveal();

    // Now nobody is owned, not even the Miner, so any draw is new. Level 7 differs from a new
    // hero's level 1 and would reveal a reset.
    for (Progress::Game::Unit& unit : Progress::game().Units) {
        unit.IsBought = false;
        unit.SetLevel(7);
    }
    // The free summon was used above, so this one has to be paid for.
    Progress::game().SetCrystals(25);
    Run(0.6f);
    TapPortal("ButtonPortalX1");
    // The same card object is dealt again and its id is now that of the new hero; the old badge
    // must be gone.
    EXPECT_FALSE(card->ObjDuplicate->activeSelf());
    EXPECT_TRUE(Record(card->ID).IsBought);
    EXPECT_EQ(Record(card->ID).Level(), 7);
    EXPECT_EQ(card->TextName->text, UIPanelCharacters::GerHeroName(card->ID));
}

TEST_F(Portal, TheRevealFliesEveryCardOutOfThePortalInTurn)
{
    Progress::game().SetCrystals(225);
    Run(0.6f);
    TapPortal("ButtonPortalX10");
    const std::vector<PortalCharacterItem*>& cards = portal->Cards10;
    // Long enough for the first card to be in flight, too short for the second to start.
    Run(0.16f);
    EXPECT_GT(cards[0]->transform().localScale.x, 0.0f);
    EXPECT_LT(cards[0]->transform().localScale.x, 1.0f);
    EXPECT_EQ(cards[1]->transform().localScale.x, 0.0f) << "the next card waits its turn";
    Run(3.6f);
    for (PortalCharacterItem* card : cards) {
        // Scale and rotation must end on their exact final values, while the position may be off
        // by a hundredth.
        EXPECT_EQ(card->transform().localScale.x, 1.0f);
        EXPECT_EQ(card->transform().localEulerAngles.z, 0.0f);
        const glm::vec2 at = card->gameObject->GetComponent<RectTransform>()->canvasPosition();
        EXPECT_NEAR(at.x, card->HomePosition().x, 0.01f);
        EXPECT_NEAR(at.y, card->HomePosition().y, 0.01f);
    }
    EXPECT_TRUE(portal->ObjCards->activeSelf()) << "until the player taps";
    FinishReveal();
    EXPECT_FALSE(portal->ObjCards->activeSelf());
    Tap("PanelPortal/Card/ButtonClose");
    EXPECT_FALSE(panel->IsShown()) << "opened from the menu, closing leaves the heroes screen";
}

TEST(PortalDraw, QualitiesFollowTheirChancesOverManySummons)
{
    World world;
    // The fixed seed gives the same draws on every run.
    Random::Global().InitState(11);
    std::array<int, 5> counts{};
    constexpr int Draws = 100'000;
    for (int i = 0; i < Draws; ++i)
        ++counts[static_cast<std::size_t>(UIPanelPortal::GetQualityRandom())];
    // Both tables are indexed by the enum's value and the chances are percentages. With 100,000
    // draws the standard error is at most about 0.16 points, so a tolerance of 0.5 leaves roughly
    // three of them.
    for (std::size_t i = 0; i < counts.size(); ++i)
        EXPECT_NEAR(100.0 * counts[i] / Draws, UIPanelPortal::Chances[i], 0.5) << NameOf(UIPanelPortal::Qualities[i]);
}

}
