/*
 * Turns a hero's quality and level into perk values and upgrade prices, and bundles them into the
 * stats record for a battle. The catalogue gives a hero its quality and perks, TablesOf finds the
 * tables of a perk, and Lookup reads the quality's column. GetPerkValue combines start value and
 * increase, and GenerateUnitDataDetails calls it for each perk the hero has. Unknown qualities,
 * perks and ids give zeros or an empty record instead of an error. Nothing here is stored between
 * calls.
 */
#include "heroes/UnitsAbilitiesManager.h"

#include "engine/core/MathUtil.h"
#include "progress/Progress.h"

#include <optional>

namespace {

// The bound 5 is the length of the ByQuality and PricesByQuality arrays and has to grow with them.
// The signed conversion lets a negative value be caught as well.
std::optional<std::size_t> IndexOf(Quality quality)
{
    const int index = static_cast<int>(quality);
    if (index < 0 || index >= 5)
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

template <typename Table>
typename Table::value_type Lookup(const Table& table, Quality quality)
{
    const std::optional<std::size_t> index = IndexOf(quality);
    // Outside the table the result is a zero of the element type: 0 for prices, 0.0f for perk
    // values.
    return index ? table[*index] : typename Table::value_type{};
}

// The start values and the increases of a perk; none for NONE or an unknown perk.
struct PerkTables {
    // Both pointers are set or both are null. They refer to static tables, so a PerkTables may be
    // copied and kept freely.
    const UnitsAbilitiesManager::ByQuality* startValues = nullptr;
    const UnitsAbilitiesManager::ByQuality* bonuses = nullptr;
};

PerkTables TablesOf(Perk perk)
{
    using M = UnitsAbilitiesManager;
    switch (perk) {
    case Perk::MoveSpeed:
        return {&M::StartValuesMoveSpeed, &M::BonusesMoveSpeed};
    case Perk::DoubleUnit:
        return {&M::StartValuesDoubleUnit, &M::BonusesDoubleUnit};
    case Perk::Shield:
        return {&M::StartValuesShield, &M::BonusesShield};
    case Perk::Money:
        return {&M::StartValuesMoney, &M::BonusesMoney};
    case Perk::MaxUnits:
        return {&M::StartValuesMaxUnits, &M::BonusesMaxUnits};
    default:
        return {};
    }
}

} // namespace

// The order of a hero's perks is its slot order, which GenerateUnitDataDetails carries over into
// Perks and Values. The number of perks grows with quality, from one for Common to five for
// Legendary. Ids must be unique, since the search stops at the first match.
const std::vector<UnitData> UnitsAbilitiesManager::Units = {
    {"Miner", Quality::Common, Perk::MoveSpeed},
    {"Human_Princess", Quality::Common, Perk::Money},
    {"Human_Executioner", Quality::Common, Perk::DoubleUnit},
    {"Human_Knight_03", Quality::Common, Perk::Shield},
    {"Elf_01", Quality::Common, Perk::MoveSpeed},
    {"Undead_Footman_02", Quality::Common, Perk::MaxUnits},
    {"Human_Knight_01", Quality::Good, Perk::DoubleUnit, Perk::Money},
    {"Elf_Assassin", Quality::Good, Perk::MoveSpeed, Perk::MaxUnits},
    {"Human_Knight_Heavy_02", Quality::Good, Perk::Shield, Perk::Money},
    {"Undead_Skeleton", Quality::Good, Perk::MoveSpeed, Perk::DoubleUnit},
    {"Goblin_Hunter", Quality::Good, Perk::MaxUnits, Perk::Money},
    {"Human_Knight_Templar", Quality::Good, Perk::Shield, Perk::DoubleUnit},
    {"Human_Knight_Dark", Quality::Rare, Perk::DoubleUnit, Perk::Shield, Perk::Money},
    {"Human_Gladiator_Closed", Quality::Rare, Perk::Money, Perk::MoveSpeed, Perk::MaxUnits},
    {"Human_Jester", Quality::Rare, Perk::MoveSpeed, Perk::Shield, Perk::MaxUnits},
    {"Human_King", Quality::Rare, Perk::Money, Perk::DoubleUnit, Perk::MaxUnits},
    {"Goblin_King", Quality::Epic, Perk::DoubleUnit, Perk::MoveSpeed, Perk::Money, Perk::MaxUnits},
    {"Undead_King", Quality::Epic, Perk::Shield, Perk::DoubleUnit, Perk::MoveSpeed, Perk::Money},
    {"Elf_King", Quality::Epic, Perk::Shield, Perk::MoveSpeed, Perk::Money, Perk::MaxUnits},
    {"Human_Doctor", Quality::Legendary, Perk::Shield, Perk::DoubleUnit, Perk::MoveSpeed, Perk::Money, Perk::MaxUnits},
    {"Human_Wizard", Quality::Legendary, Perk::Shield, Perk::DoubleUnit, Perk::MoveSpeed, Perk::Money, Perk::MaxUnits},
};

int UnitsAbilitiesManager::GetUnitUpgradePrice(Quality quality, int level)
{
    // Level 1 costs the bare start price, and each further level adds one step: a Rare hero at
    // level 3 costs 190 + 40 * 2 = 270.
    return Lookup(UnitUpgradeStartPrices, quality) + Lookup(UnitUpgradeStepPrices, quality) * (level - 1);
}

float UnitsAbilitiesManager::GetPerkStartValue(Quality quality, Perk perk)
{
    const ByQuality* table = TablesOf(perk).startValues;
    return table ? Lookup(*table, quality) : 0.0f;
}

float UnitsAbilitiesManager::GetPerkBonus(Quality quality, Perk perk)
{
    const ByQuality* table = TablesOf(perk).bonuses;
    return table ? Lookup(*table, quality) : 0.0f;
}

float UnitsAbilitiesManager::GetPerkBonus(Perk perk)
{
    switch (perk) {
    case Perk::MoveSpeed:
        return 0.5f;
    case Perk::DoubleUnit:
        return 0.2f;
    case Perk::Shield:
        return 0.3f;
    case Perk::Money:
        return 2.5f;
    case Perk::MaxUnits:
        return 1.0f;
    default:
        return 0.0f;
    }
}

float UnitsAbilitiesManager::GetPerkValue(Quality quality, Perk perk, int level)
{
    // Level 1 gives the start value alone. A Good hero's DoubleUnit at level 4 is 0.6 + 0.3 * 3 =
    // 1.5.
    const float sum = GetPerkStartValue(quality, perk) + GetPerkBonus(quality, perk) * static_cast<float>(level - 1);
    // The float sum can fall just short of the figure it means (6.3999996 for 6.4).
    return static_cast<float>(MathUtil::RoundHalfToEven(static_cast<double>(sum) * 100.0) / 100.0);
}

UnitDataDetails UnitsAbilitiesManager::GenerateUnitDataDetails(const std::string& characterID, int level)
{
    UnitDataDetails details;
    const UnitData* entry = nullptr;
    for (const UnitData& unit : Units)
        if (unit.UnitID == characterID) {
            entry = &unit;
            break;
        }
    if (!entry)
        return details;

    // Perks and Values are filled side by side, so the same index in both means the same perk.
    for (Perk perk : {entry->Perk1, entry->Perk2, entry->Perk3, entry->Perk4, entry->Perk5}) {
        if (perk == Perk::NONE)
            continue;
        details.Perks.push_back(perk);
        details.Values.push_back(GetPerkValue(entry->Quality, perk, level));
    }
    // Used only after the loop above has filled Perks, as a perk the hero lacks must stay 0. Miner
    // at level 3 gets MoveSpeed 1.5 + 0.5 * 2 = 2.5 and 0 in the other four fields.
    const auto valueOf = [&](Perk perk) {
        return details.HasPerk(perk) ? GetPerkValue(entry->Quality, perk, level) : 0.0f;
    };
    details.DoubleUnit = valueOf(Perk::DoubleUnit);
    details.Money = valueOf(Perk::Money);
    details.MoveSpeed = valueOf(Perk::MoveSpeed);
    details.Shield = valueOf(Perk::Shield);
    details.MaxUnits = valueOf(Perk::MaxUnits);
    return details;
}

UnitDataDetails UnitsAbilitiesManager::GenerateUnitDataDetails()
{
    const Progress::Game& game = Progress::game();
    // Reads the selection at the moment of the call; a record made earlier does not follow a later
    // change of hero or level.
    return GenerateUnitDataDetails(game.CurrentCharacterID, game.CurrentCharacterLevel());
}
