#pragma once
#include "heroes/Perk.h"
#include "heroes/Quality.h"
#include "heroes/UnitData.h"
#include "heroes/UnitDataDetails.h"

#include <array>
#include <string>
#include <vector>

// The hero catalogue and its number tables: perk values by quality and level, upgrade prices,
// and the stats record a battle takes for a hero. Tables are indexed by Quality.
class UnitsAbilitiesManager {
public:
    using ByQuality = std::array<float, 5>;
    using PricesByQuality = std::array<int, 5>;

    static const std::vector<UnitData> Units;

    // Perk values at level 1.
    static constexpr ByQuality StartValuesMoveSpeed = {1.5f, 2.1f, 2.2f, 3.8f, 6.0f};
    static constexpr ByQuality StartValuesDoubleUnit = {0.5f, 0.6f, 0.7f, 1.0f, 1.6f};
    static constexpr ByQuality StartValuesShield = {1.2f, 1.3f, 1.4f, 1.5f, 1.6f};
    static constexpr ByQuality StartValuesMoney = {2.0f, 3.8f, 6.0f, 11.2f, 9.0f};
    static constexpr ByQuality StartValuesMaxUnits = {2.0f, 2.0f, 2.0f, 2.0f, 2.0f};

    // Increase per level above 1.
    static constexpr ByQuality BonusesMoveSpeed = {0.5f, 0.6f, 0.7f, 0.8f, 1.0f};
    static constexpr ByQuality BonusesDoubleUnit = {0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
    static constexpr ByQuality BonusesShield = {0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
    static constexpr ByQuality BonusesMoney = {0.6f, 0.8f, 1.0f, 1.2f, 1.5f};
    static constexpr ByQuality BonusesMaxUnits = {1.0f, 1.5f, 1.75f, 2.0f, 2.5f};

    static constexpr PricesByQuality UnitUpgradeStartPrices = {75, 130, 190, 250, 325};
    static constexpr PricesByQuality UnitUpgradeStepPrices = {25, 30, 40, 50, 75};

    // Coins to raise a hero from level to level + 1.
    static int GetUnitUpgradePrice(Quality quality, int level);
    static float GetPerkStartValue(Quality quality, Perk perk);
    static float GetPerkBonus(Quality quality, Perk perk);
    // The flat increment the heroes panel shows beside a perk; no computation uses it.
    static float GetPerkBonus(Perk perk);
    // Start value plus the increase per level, summed in single precision and then rounded to
    // two decimals, halves to even.
    static float GetPerkValue(Quality quality, Perk perk, int level);

    // A fresh stats record of that hero at that level; an id outside the catalogue gives one
    // without perks.
    static UnitDataDetails GenerateUnitDataDetails(const std::string& characterID, int level);
    // The player's selected hero at its level.
    static UnitDataDetails GenerateUnitDataDetails();
};
