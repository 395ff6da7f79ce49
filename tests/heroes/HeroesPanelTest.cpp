/*
 * Checks the heroes screen by setting up the player's record, viewing a hero and pressing the
 * panel's buttons, then reading both the widgets and the saved progress. The panel shows what it
 * read when a hero was last viewed or upgraded, so a test that changes coins or duplicates behind
 * its back calls View again before it looks. Upgrades alternate between two gates above level 15:
 * duplicates unlock the next level, coins then raise the hero to it.
 */
#include "support/HeroesScreenFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/UICharacterItem.h"
#include "heroes/UIPanelCharacterPerks.h"
#include "heroes/UnitsAbilitiesManager.h"

namespace {

// Adds lookups by hero id to the screen fixture; `panel` and `portal` come from there.
class HeroesPanel : public HeroesScreenFixture {
protected:
    // Looks at the object's own switch and not at its parents, so a button can count as shown
    // while the tab around it is hidden.
    bool Shown(const Component* component) const { return component->gameObject->activeSelf(); }

    // Gives null for an id that is not in the list. The tests use the result unchecked, so they
    // should ask for listed heroes.
    UICharacterItem* Entry(const std::string& id) const
    {
        for (UICharacterItem* item : panel->Characters)
            if (item->ID == id)
                return item;
        return nullptr;
    }

    // Taps the hero's entry as a player would, which also makes the panel read the record and the
    // coins afresh.
    void View(const std::string& id) { TapHeroes("Characters/" + id); }
};

TEST_F(HeroesPanel, CoinsRaiseAHeroTo15ThenEachLevelIsFirstUnlockedWithDuplicates)
{
    Progress::Game::Unit& miner = Record("Miner");
    miner.SetLevel(14);
    // Exactly two upgrades' worth: 400 takes the Miner from 14 to 15, and the 425 left over pays
    // for 15 to 16 once the duplicate has unlocked it.
    Progress::game().SetCoins(400 + 425);
    View("Miner");
    EXPECT_EQ(panel->TextUpgradeCoinsPrice->text, "400") << "75 + 25 x 13";

    TapHeroes("ButtonUpgradeCoins");
    EXPECT_EQ(miner.Level(), 15);
    EXPECT_EQ(Progress::game().Coins(), 425);
    EXPECT_TRUE(miner.NeedDuplicatesToUnlock);
    EXPECT_FALSE(Shown(panel->ButtonUpgradeCoins));
    EXPECT_TRUE(Shown(panel->ButtonUpgradeDuplicates));
    // Held over needed: one duplicate opens level 16, and after that the panel asks for two.
    EXPECT_EQ(panel->TextUpgradeDuplicates->text, "0/1");
    EXPECT_FALSE(panel->ButtonUpgradeDuplicates->interactable);
    EXPECT_EQ(Entry("Miner")->TextLevel->text, "15");

    miner.SetDuplicates(1);
    // The record was changed directly, so the hero is viewed again to make the duplicates button
    // pressable.
    View("Miner");
    TapHeroes("ButtonUpgradeDuplicates");
    EXPECT_EQ(miner.Duplicates(), 0);
    EXPECT_EQ(miner.Level(), 15) << "the duplicates unlock, the coins raise";
    EXPECT_TRUE(Shown(panel->ButtonUpgradeCoins));
    EXPECT_EQ(panel->TextUpgradeCoinsPrice->text, "425");

    TapHeroes("ButtonUpgradeCoins");
    EXPECT_EQ(miner.Level(), 16);
    EXPECT_EQ(panel->TextUpgradeDuplicates->text, "0/2");
    // The two coin upgrades count for the mission; the unlock by duplicates between them does not.
    EXPECT_EQ(MissionProgress("UpgradeUnit"), 2);
}

TEST_F(HeroesPanel, Level24WithTenDuplicatesReaches25AndOffersNoMoreUpgrades)
{
    Progress::Game::Unit& miner = Record("Miner");
    miner.SetLevel(24);
    // Set by hand because the hero was placed at level 24 directly, not raised there by an upgrade
    // that would have locked the next level.
    miner.NeedDuplicatesToUnlock = true;
    miner.SetDuplicates(10);
    // The exact price of the last upgrade, so the purse must end at 0.
    Progress::game().SetCoins(UnitsAbilitiesManager::GetUnitUpgradePrice(Quality::Common, 24));
    View("Miner");
    EXPECT_EQ(panel->TextUpgradeDuplicates->text, "10/10");
    TapHeroes("ButtonUpgradeDuplicates");
    TapHeroes("ButtonUpgradeCoins");

    EXPECT_EQ(miner.Level(), 25);
    EXPECT_FALSE(miner.NeedDuplicatesToUnlock);
    EXPECT_EQ(Progress::game().Coins(), 0);
    EXPECT_FALSE(Shown(panel->ButtonUpgradeCoins));
    EXPECT_FALSE(Shown(panel->ButtonUpgradeDuplicates));
    // 1.5 at level 1 plus 24 steps of 0.5 makes 13.5.
    EXPECT_EQ(panel->PanelPerks->TextPerkMoveSpeed->text, "+13.5%") << "no increment at the top level";
    EXPECT_FALSE(panel->PanelPerks->PerkMoney->activeSelf()) << "the Miner has one perk";
}

TEST_F(HeroesPanel, PerkRowsShowTheValueAndTheNextLevelsIncrement)
{
    // Taken by position in the catalogue, so the id is asserted first: a reordered table then
    // fails here and not in puzzling row texts.
    const UnitData& doctor = UnitsAbilitiesManager::Units[19];
    ASSERT_EQ(doctor.UnitID, "Human_Doctor");
    // Rows are compared to the character: the MoveSpeed row has no space after its tab, the others
    // have one. At level 25 the coloured increment is left out altogether.
    struct Case {
        Perk perk;
        int level;
        const char* text;
    } cases[] = {
        {Perk::MoveSpeed, 1, "+6% \t<color=green>+0.5</color>"},
        {Perk::Shield, 1, "+1.6% \t <color=green>+0.3</color>"},
        {Perk::Money, 3, "+12% \t <color=green>+2.5</color>"},
        {Perk::MaxUnits, 25, "+62%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIPanelCharacterPerks::RowText(doctor, c.perk, c.level), c.text);
}

TEST_F(HeroesPanel, AHeroNotOwnedIsDarkAndOffersThePortalInstead)
{
    View("Elf_King");
    EXPECT_TRUE(Shown(panel->ButtonNotAvailable));
    EXPECT_FALSE(Shown(panel->ButtonSelect));
    EXPECT_FALSE(Shown(panel->ButtonUpgradeCoins));
    EXPECT_EQ(panel->TextHeroName->text, "Elven King");
    // The marks are indexed by the number of the quality, so their order in the panel has to
    // follow the enum.
    EXPECT_TRUE(panel->Marks.Marks[static_cast<int>(Quality::Epic)]->activeSelf());
    EXPECT_EQ(panel->CurrentCharacterSkin->color, UIPanelCharacters::NotOwnedTint);
    UICharacterItem* entry = Entry("Elf_King");
    // The badge is the parent of the level text; hiding the text alone would leave an empty badge
    // on the entry.
    EXPECT_FALSE(entry->TextLevel->gameObject->parent()->activeSelf()) << "no level badge";
    EXPECT_EQ(entry->MeshRenderer->color, UIPanelCharacters::NotOwnedTint);
    EXPECT_EQ(Entry("Miner")->MeshRenderer->color, Color::White());

    TapHeroes("ButtonNotAvailable");
    EXPECT_TRUE(portal->IsShown());
    // The portal is a layer and not a tab: the heroes list stays active beneath it, ready for when
    // it closes.
    EXPECT_TRUE(panel->ObjUnitsActive->activeSelf()) << "from the heroes screen the portal lies over it";
}

TEST_F(HeroesPanel, SelectingTheViewedHeroMakesItFightAndHidesSelect)
{
    // Owning the hero has to come before View, which decides between the select button and the
    // portal's.
    Record("Elf_01").IsBought = true;
    View("Elf_01");
    EXPECT_TRUE(Shown(panel->ButtonSelect));
    // Viewing another hero moves the view mark; the chosen mark stays on the one that fights.
    EXPECT_TRUE(Entry("Miner")->ObjChosen->activeSelf());
    EXPECT_FALSE(Entry("Elf_01")->ObjChosen->activeSelf());
    TapHeroes("ButtonSelect");
    EXPECT_TRUE(Entry("Elf_01")->ObjChosen->activeSelf());
    EXPECT_FALSE(Entry("Miner")->ObjChosen->activeSelf());
    EXPECT_EQ(Progress::game().CurrentCharacterID, "Elf_01");
    EXPECT_FALSE(Shown(panel->ButtonSelect));
    // ObjSelected marks the viewed hero and ObjChosen the one that fights; after the press both
    // sit on Elf_01.
    EXPECT_TRUE(Entry("Elf_01")->ObjSelected->activeSelf());
    EXPECT_FALSE(Entry("Miner")->ObjSelected->activeSelf());
    EXPECT_EQ(UnitsAbilitiesManager::GenerateUnitDataDetails().MoveSpeed, 1.5f);
}

TEST_F(HeroesPanel, ShortCoinsOpenTheMoneyPanelUntilItsFreeCoinsWereTaken)
{
    // A bare panel takes the place of the money panel. It starts inactive, so finding it active
    // later proves that the upgrade button opened it.
    GameObject* money = world.CreateGameObject("PanelNotEnoughMoney");
    money->SetActive(false);
    panel->PanelNotEnoughMoney = money->AddComponent<UIPanel>();
    // Short of the 75 that the first upgrade costs, so the press must change neither level nor
    // coins.
    Progress::game().SetCoins(50);
    View("Miner");
    EXPECT_TRUE(panel->ButtonUpgradeCoins->interactable) << "it offers the money panel";
    TapHeroes("ButtonUpgradeCoins");
    EXPECT_TRUE(money->activeSelf());
    EXPECT_EQ(Record("Miner").Level(), 1);
    EXPECT_EQ(Progress::game().Coins(), 50);

    // Called directly, with no advert and no coins added: the 50 are still too few, and with the
    // offer used up the button has nothing left to do.
    panel->OnUsedOneFreeUpgrade();
    EXPECT_FALSE(panel->ButtonUpgradeCoins->interactable) << "still short after the video's coins";
    Progress::game().SetCoins(75);
    View("Miner");
    EXPECT_TRUE(panel->ButtonUpgradeCoins->interactable);
    TapHeroes("ButtonUpgradeCoins");
    EXPECT_EQ(Record("Miner").Level(), 2);
    // The 75 coins are spent and level 2 costs 100, so the button is pressable for the money panel
    // again, not for an upgrade.
    EXPECT_TRUE(panel->ButtonUpgradeCoins->interactable) << "a completed upgrade makes it pressable again";
}

TEST_F(HeroesPanel, TabsSwitchBetweenHeroesAndColours)
{
    EXPECT_TRUE(panel->ObjUnitsActive->activeSelf());
    // The button of the open tab is disabled, which also shows the player where they are.
    EXPECT_FALSE(panel->ButtonUnits->interactable);
    Tap("Card/ButtonColors");
    EXPECT_TRUE(panel->ObjColorsActive->activeSelf());
    EXPECT_FALSE(panel->ObjUnitsActive->activeSelf());
    EXPECT_TRUE(panel->ObjButtonColorsActive->activeSelf());
    EXPECT_FALSE(panel->ButtonColors->interactable);
    Tap("Card/ButtonUnits");
    EXPECT_TRUE(panel->ObjUnitsActive->activeSelf());
    Tap("Card/ButtonPortals");
    EXPECT_TRUE(portal->IsShown());
    Tap("PanelPortal/Card/ButtonClose");
    EXPECT_FALSE(portal->IsShown());
    EXPECT_TRUE(panel->IsShown()) << "opened from the heroes screen, closing returns to it";
}

}
