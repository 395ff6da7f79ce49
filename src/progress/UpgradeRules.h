#pragma once
#include "progress/UpgradeKind.h"

// What an upgrade costs and gives at each level: one more unit in each of the player's areas at
// the start, production 3 % faster, a tenth more coins for a won level. Five levels of each; the
// last costs a few wins of coins. The steps are small on purpose: with all three at the top a
// beginner's play still loses a battle now and then on the later levels (CampaignCurveTest).
class UpgradeRules {
public:
    static constexpr int MaxLevel = 5;
    static constexpr int FirstPrice = 50;
    static constexpr int PriceStep = 50;
    static constexpr int StartUnitsPerLevel = 1;
    static constexpr float SpawnSpeedPerLevel = 0.03f;
    static constexpr int ProfitPercentPerLevel = 10;

    // The coins for the step from `level` to the next one; 0 at the top level.
    static int Price(int level);
    static bool IsTop(int level) { return level >= MaxLevel; }
    static int StartUnitsBonus(int unitsLevel);
    // Seconds between two productions of a player's area: 1 without the upgrade.
    static float SpawnInterval(int spawnLevel);
    // The coins of a won level with the profit upgrade, rounded half to even.
    static int WithProfit(int coins, int profitLevel);
    // The level kept within [0, MaxLevel].
    static int Clamp(int level);
};
