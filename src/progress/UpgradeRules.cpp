/*
 * Turns an upgrade level into its price or effect, clamping it so that levels outside the range
 * count as 0 or 5.
 */
#include "progress/UpgradeRules.h"

#include "engine/core/MathUtil.h"

#include <algorithm>

int UpgradeRules::Clamp(int level) { return std::clamp(level, 0, MaxLevel); }

// Level 2 costs 50 + 50 * 2 = 150.
int UpgradeRules::Price(int level) { return IsTop(level) ? 0 : FirstPrice + PriceStep * Clamp(level); }

int UpgradeRules::StartUnitsBonus(int unitsLevel) { return StartUnitsPerLevel * Clamp(unitsLevel); }

float UpgradeRules::SpawnInterval(int spawnLevel) { return 1.0f / (1.0f + SpawnSpeedPerLevel * Clamp(spawnLevel)); }

int UpgradeRules::WithProfit(int coins, int profitLevel)
{
    // 15 coins at level 1 make 16.5, which rounds to 16.
    return MathUtil::RoundToIntHalfEven(coins * (100.0 + ProfitPercentPerLevel * Clamp(profitLevel)) / 100.0);
}
