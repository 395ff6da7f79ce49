#pragma once
#include "common/EnumName.h"

#include <span>

// The kind of activity a mission or an achievement counts. Stored by member name in the
// achievement records, so the names are part of the save format.
enum class MissionType {
    CompleteLevels = 0,
    ConquerAreas = 1,
    DefeatEnemyUnits = 2,
    EarnCoins = 3,
    ActivateBoosts = 4,
    PurchaseUpgrades = 5,
    TimeSpent = 6,
    BuyUnits = 7,
    BuyColors = 8,
    EnterGame = 9,
    CompletePVPLevels = 10,
    WatchAdsAfterLevel = 11,
    GetFreeCoinsOrCrystals = 12,
    SummonUnit = 13,
    UpgradeUnit = 14,
    DefeatColorEnemy = 16,
    WinLeague = 17,
};

std::span<const EnumName<MissionType>> EnumNamesOf(MissionType);
