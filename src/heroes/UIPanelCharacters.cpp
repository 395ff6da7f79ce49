/*
 * Runs the heroes screen: which hero is viewed, which one is chosen for battle, and the upgrades.
 * CurrentUnitID is the viewed hero and lives in the panel, while CurrentCharacterID is the chosen
 * one and lives in the progress, so viewing a hero changes nothing saved. Each action changes one
 * of these or the hero's record and then calls Setup, which redraws the list and the viewed hero
 * from that state. Upgrades alternate between coins, which raise the level, and duplicates, which
 * lift the lock that higher levels set.
 */
#include "heroes/UIPanelCharacters.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/UICharacterItem.h"
#include "heroes/UIPanelCharacterPerks.h"
#include "heroes/UIPanelPortal.h"
#include "heroes/UnitsAbilitiesManager.h"
#include "missions/MissionsManager.h"
#include "progress/Progress.h"
#include "world/ColorSettingsGlobal.h"

#include <utility>

namespace {

constexpr const char* DefaultName = "Default name";

// Hero ID on the left, shown name on the right. IDs must match exactly, including case; an ID
// without an entry is shown as DefaultName.
const std::pair<const char*, const char*> HeroNames[] = {
    {"Miner", "Miner"},
    {"Human_Princess", "Princess"},
    {"Human_Executioner", "Executioner"},
    {"Human_Knight_03", "Modern Knight"},
    {"Elf_01", "Elven Ranger"},
    {"Undead_Footman_02", "Undead Warrior"},
    {"Human_Knight_01", "Knight"},
    {"Elf_Assassin", "Elven Assassin"},
    {"Human_Knight_Heavy_02", "Elite Knight"},
    {"Undead_Skeleton", "Undead Soldier"},
    {"Goblin_Hunter", "Goblin Hunter"},
    {"Human_Knight_Templar", "Templar"},
    {"Human_Knight_Dark", "Black Knight"},
    {"Human_Gladiator_Closed", "Gladiator"},
    {"Human_Jester", "Jester"},
    {"Human_King", "King"},
    {"Goblin_King", "Goblin King"},
    {"Undead_King", "Undead King"},
    {"Elf_King", "Elven King"},
    {"Human_Doctor", "Plague Doctor"},
    {"Human_Wizard", "Wizard"},
};

// Returns a pointer into UnitsAbilitiesManager::Units, or null when there is no ID or no unit has
// it, so callers must check.
const UnitData* CatalogueEntry(const std::optional<std::string>& id)
{
    if (!id)
        return nullptr;
    for (const UnitData& unit : UnitsAbilitiesManager::Units)
        if (unit.UnitID == *id)
            return &unit;
    return nullptr;
}

Color FromPalette(const glm::vec4& c) { return Color(c.r, c.g, c.b, c.a); }

}

std::string UIPanelCharacters::GerHeroName(const std::optional<std::string>& id)
{
    if (id)
        for (const auto& [heroID, name] : HeroNames)
            if (*id == heroID)
                return name;
    return DefaultName;
}

// Unknown heroes count as Common, which also decides their upgrade price.
Quality UIPanelCharacters::GetHeroQuality(const std::optional<std::string>& id)
{
    const UnitData* entry = CatalogueEntry(id);
    return entry ? entry->Quality : Quality::Common;
}

void UIPanelCharacters::OnEnable()
{
    // Opening the screen goes back to the chosen hero, whatever was viewed last. This must precede
    // Setup, which draws from CurrentUnitID.
    CurrentUnitID = Progress::game().CurrentCharacterID;
    Setup();
    ShowTab(true);
    listeners.Add(ButtonClose, [this] { Hide(); });
    listeners.Add(ButtonSelect, [this] { OnSelect(); });
    listeners.Add(ButtonUpgradeCoins, [this] { OnUpgradeCoins(); });
    listeners.Add(ButtonUpgradeDuplicates, [this] { OnUpgradeDuplicates(); });
    listeners.Add(ButtonUnits, [this] { OnUnitsTab(); });
    listeners.Add(ButtonColors, [this] { OnColorsTab(); });
    listeners.Add(ButtonPortals, [this] { OnPortalTab(); });
    listeners.Add(ButtonNotAvailable, [this] { OnPortalTab(); });
}

void UIPanelCharacters::OnDisable() { listeners.RemoveAll(); }

void UIPanelCharacters::Setup()
{
    for (std::size_t i = 0; i < Characters.size(); ++i)
        Characters[i]->Setup(static_cast<int>(i), Characters[i]->ID == CurrentUnitID);
    SetupCurrentCharacter();
}

void UIPanelCharacters::ViewHero(const std::string& id)
{
    CurrentUnitID = id;
    Setup();
}

// The price depends on the viewed hero's quality and present level, so it changes as soon as the
// level is raised.
int UIPanelCharacters::UpgradePrice() const
{
    const Progress::Game::Unit* record = Progress::game().FindUnit(CurrentUnitID);
    return UnitsAbilitiesManager::GetUnitUpgradePrice(GetHeroQuality(CurrentUnitID), record ? record->Level() : 1);
}

void UIPanelCharacters::SetupCurrentCharacter()
{
    const Progress::Game::Unit* record = Progress::game().FindUnit(CurrentUnitID);
    const UnitData* entry = CatalogueEntry(CurrentUnitID);
    const Quality quality = GetHeroQuality(CurrentUnitID);
    const bool owned = record && record->IsBought;
    const int level = record ? record->Level() : 1;
    const bool needsDuplicates = record && record->NeedDuplicatesToUnlock;

    Marks.Show(quality);
    SetShown(ButtonSelect, owned && CurrentUnitID != Progress::game().CurrentCharacterID);
    SetShown(ButtonNotAvailable, !owned);
    if (TextHeroName)
        TextHeroName->text = GerHeroName(CurrentUnitID);
    // Without a catalogue entry the perk rows keep what they showed before.
    if (PanelPerks && entry)
        PanelPerks->Setup(*entry);
    SetupPreview(owned);
    // A record can hold level 0, which is shown as 1.
    if (TextHeroLevel)
        TextHeroLevel->text = std::to_string(level == 0 ? 1 : level);

    // At most one upgrade button shows: duplicates while the lock is on, coins otherwise, and
    // neither at MaxLevel.
    SetShown(ButtonUpgradeDuplicates, needsDuplicates && level < MaxLevel);
    SetShown(ButtonUpgradeCoins, owned && !needsDuplicates && level < MaxLevel);
    // The flag is true only when there is a record, so record can be used here without another
    // check.
    if (needsDuplicates) {
        const int needed = DuplicatesToUnlock(level);
        if (TextUpgradeDuplicates)
            TextUpgradeDuplicates->text = std::to_string(record->Duplicates()) + "/" + std::to_string(needed);
        if (ButtonUpgradeDuplicates)
            ButtonUpgradeDuplicates->interactable = record->Duplicates() >= needed;
        ButtonUpgradeDuplicatesQuality.Show(quality);
    }
    SetupCoinButton();
}

void UIPanelCharacters::SetupCoinButton()
{
    const int price = UpgradePrice();
    if (TextUpgradeCoinsPrice)
        TextUpgradeCoinsPrice->text = std::to_string(price);
    // While usedOneFreeUpgrade is false the button reacts even without enough coins, so that the
    // tap reaches OnUpgradeCoins and can open PanelNotEnoughMoney. Once it is true, the coins must
    // cover the price.
    if (ButtonUpgradeCoins)
        ButtonUpgradeCoins->interactable = Progress::game().Coins() >= price || !usedOneFreeUpgrade;
}

void UIPanelCharacters::SetupPreview(bool owned)
{
    if (!CurrentCharacterSkin)
        return;
    // When no figure has the viewed ID the previous sprite stays, but the tint below is still
    // applied.
    for (const HeroFigure& figure : Figures)
        if (figure.ID == CurrentUnitID) {
            CurrentCharacterSkin->sprite = figure.Figure;
            break;
        }
    // An owned hero wears the player's colour, as in battle.
    CurrentCharacterSkin->color =
        owned ? FromPalette(ColorSettingsGlobal::Instance()->GetColor(1).colorFighter) : NotOwnedTint;
}

void UIPanelCharacters::OnUsedOneFreeUpgrade()
{
    usedOneFreeUpgrade = true;
    SetupCoinButton();
}

void UIPanelCharacters::OnSelect()
{
    // Setup then moves the chosen mark in the list and hides the select button, since the viewed
    // hero is now the chosen one.
    Progress::game().CurrentCharacterID = CurrentUnitID;
    Setup();
}

void UIPanelCharacters::OnUpgradeCoins()
{
    Progress::Game::Unit* record = Progress::game().FindUnit(CurrentUnitID);
    // Repeats the conditions under which the button is shown, so a call at another moment can't
    // raise a hero that is not owned, locked or at the top level.
    if (!record || !record->IsBought || record->NeedDuplicatesToUnlock || record->Level() >= MaxLevel)
        return;
    SetupCoinButton();
    // Taken before the level goes up, because UpgradePrice reads the present level. With 500 coins
    // and a price of 200, 300 coins remain.
    const int price = UpgradePrice();
    Progress::Game& game = Progress::game();
    if (game.Coins() < price) {
        if (PanelNotEnoughMoney)
            PanelNotEnoughMoney->Show();
        return;
    }
    game.SetCoins(game.Coins() - price);
    record->SetLevel(record->Level() + 1);
    // From FirstLockedLevel on, every new level below MaxLevel sets the lock again, so the next
    // coin upgrade has to wait for duplicates. Reaching MaxLevel sets none, as nothing follows it.
    if (record->Level() >= FirstLockedLevel && record->Level() < MaxLevel)
        record->NeedDuplicatesToUnlock = true;
    Setup();
    usedOneFreeUpgrade = false;
    // Setup has already drawn the button with the old flag, so it is drawn again after the reset.
    SetupCoinButton();
    MissionsManager::Instance()->IncrementMission(MissionType::UpgradeUnit, 1);
}

// Spends duplicates to lift the lock and leaves the level as it is; the coin button then takes
// over for the next level. With 7 duplicates and 5 needed, 2 remain for later.
void UIPanelCharacters::OnUpgradeDuplicates()
{
    Progress::Game::Unit* record = Progress::game().FindUnit(CurrentUnitID);
    if (!record || !record->NeedDuplicatesToUnlock)
        return;
    const int needed = DuplicatesToUnlock(record->Level());
    if (record->Duplicates() < needed)
        return;
    record->SetDuplicates(record->Duplicates() - needed);
    record->NeedDuplicatesToUnlock = false;
    Setup();
}

// Shows one of the two tabs and disables its own button, so only the other tab can be tapped.
void UIPanelCharacters::ShowTab(bool units)
{
    SetShown(ObjButtonUnitsActive, units);
    SetShown(ObjButtonColorsActive, !units);
    SetShown(ObjUnitsActive, units);
    SetShown(ObjColorsActive, !units);
    if (ButtonUnits)
        ButtonUnits->interactable = !units;
    if (ButtonColors)
        ButtonColors->interactable = units;
}

void UIPanelCharacters::OnUnitsTab() { ShowTab(true); }

void UIPanelCharacters::OnColorsTab() { ShowTab(false); }

// Reached from the portal tab and also from ButtonNotAvailable, which a hero that isn't owned
// shows. It leaves the current tab as it is, since the portal opens over this screen.
void UIPanelCharacters::OnPortalTab()
{
    if (PanelPortal)
        PanelPortal->Show(false);
}
