/*
 * Shows a row for each perk the viewed hero has and hides the others. Setup takes the level from
 * the saved progress, or 1 without a record, and RowText puts the value and the next level's gain
 * into one string.
 */
#include "heroes/UIPanelCharacterPerks.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "heroes/UIPanelCharacters.h"
#include "heroes/UnitsAbilitiesManager.h"
#include "progress/Progress.h"

#include <charconv>

std::string UIPanelCharacterPerks::FormatNumber(float value)
{
    char buffer[32];
    // to_chars writes no terminating zero, so the string's end comes from the returned pointer.
    // The shortest form of a float fits easily in 32 characters.
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string UIPanelCharacterPerks::RowText(const UnitData& data, Perk perk, int level)
{
    std::string value = std::string(1, '+')
                            .append(FormatNumber(UnitsAbilitiesManager::GetPerkValue(data.Quality, perk, level)))
                            .append("%");
    if (level >= UIPanelCharacters::MaxLevel)
        return value;
    // The tab separates value and gain. A value of 10 with a bonus of 1.5 gives "+10%", the gap,
    // then "+1.5" in green.
    const char* gap = perk == Perk::MoveSpeed ? " \t<color=green>+" : " \t <color=green>+";
    return value + gap + FormatNumber(UnitsAbilitiesManager::GetPerkBonus(perk)) + "</color>";
}

void UIPanelCharacterPerks::Setup(const UnitData& data)
{
    const Progress::Game::Unit* record = Progress::game().FindUnit(data.UnitID);
    const int level = record ? record->Level() : 1;
    const struct {
        Perk perk;
        GameObject* row;
        Text* text;
    } rows[] = {
        {Perk::MoveSpeed, PerkMoveSpeed, TextPerkMoveSpeed},
        {Perk::DoubleUnit, PerkDoubleUnits, TextPerkDoubleUnits},
        {Perk::Shield, PerkShield, TextPerkShield},
        {Perk::Money, PerkMoney, TextPerkMoney},
        {Perk::MaxUnits, PerkStartingUnits, TextPerkStartingUnits},
    };
    for (const auto& row : rows) {
        const bool shown = data.HasPerk(row.perk);
        if (row.row)
            row.row->SetActive(shown);
        if (shown && row.text)
            row.text->text = RowText(data, row.perk, level);
    }
}
