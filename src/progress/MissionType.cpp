/*
 * Supplies the table that pairs each mission type with its text name. The array has static
 * storage, so the returned span stays valid after the call.
 */
#include "progress/MissionType.h"

// The parameter has no name because its value is not used; its type alone picks this overload.
std::span<const EnumName<MissionType>> EnumNamesOf(MissionType)
{
    // A new enum member needs a row here too. The number 15 is unused in the enum, so a row's
    // position is not always its value: WinLeague is 17 but sits at index 16.
    static constexpr EnumName<MissionType> Names[] = {
        {MissionType::CompleteLevels, "CompleteLevels"},
        {MissionType::ConquerAreas, "ConquerAreas"},
        {MissionType::DefeatEnemyUnits, "DefeatEnemyUnits"},
        {MissionType::EarnCoins, "EarnCoins"},
        {MissionType::ActivateBoosts, "ActivateBoosts"},
        {MissionType::PurchaseUpgrades, "PurchaseUpgrades"},
        {MissionType::TimeSpent, "TimeSpent"},
        {MissionType::BuyUnits, "BuyUnits"},
        {MissionType::BuyColors, "BuyColors"},
        {MissionType::EnterGame, "EnterGame"},
        {MissionType::CompletePVPLevels, "CompletePVPLevels"},
        {MissionType::WatchAdsAfterLevel, "WatchAdsAfterLevel"},
        {MissionType::GetFreeCoinsOrCrystals, "GetFreeCoinsOrCrystals"},
        {MissionType::SummonUnit, "SummonUnit"},
        {MissionType::UpgradeUnit, "UpgradeUnit"},
        {MissionType::DefeatColorEnemy, "DefeatColorEnemy"},
        {MissionType::WinLeague, "WinLeague"},
    };
    return Names;
}
