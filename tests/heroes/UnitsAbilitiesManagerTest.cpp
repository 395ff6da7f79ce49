/*
 * Pins down the numbers behind the heroes: perk values by quality and level, upgrade prices, and
 * the stats put together for one hero. The expected figures are literals, so a change to a balance
 * table has to be repeated here. Most checks call static functions on fixed data; those that touch
 * Progress::game() first make a World of their own, so that they start from a new player's
 * records.
 */
#include "heroes/UnitsAbilitiesManager.h"

#include "engine/core/World.h"
#include "progress/Progress.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using M = UnitsAbilitiesManager;

// A value is the start plus the bonus for each level above the first: Common MoveSpeed at 25 is
// 1.5 + 24 x 0.5 = 13.5. NONE and numbers outside the enums give 0.
TEST(UnitsAbilitiesManagerTest, PerkValuesGrowPerLevelAndAreRoundedToCents)
{
    struct Case {
        Quality quality;
        Perk perk;
        int level;
        float value;
    } cases[] = {
        {Quality::Common, Perk::MoveSpeed, 1, 1.5f},      {Quality::Common, Perk::MoveSpeed, 25, 13.5f},
        {Quality::Legendary, Perk::MaxUnits, 1, 2.0f},    {Quality::Legendary, Perk::MaxUnits, 25, 62.0f},
        {Quality::Rare, Perk::MoveSpeed, 7, 6.4f},        {Quality::Epic, Perk::Money, 1, 11.2f},
        {Quality::Legendary, Perk::Money, 1, 9.0f},       {Quality::Good, Perk::MaxUnits, 4, 6.5f},
        {Quality::Rare, Perk::MaxUnits, 3, 5.5f},         {Quality::Common, Perk::NONE, 5, 0.0f},
        {Quality::Common, static_cast<Perk>(6), 5, 0.0f}, {static_cast<Quality>(5), Perk::Money, 5, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(M::GetPerkValue(c.quality, c.perk, c.level), c.value)
            << static_cast<int>(c.quality) << "/" << static_cast<int>(c.perk) << " at " << c.level;

    // Without the rounding the single-precision sum would be returned, which is just below 6.4.
    const float sum =
        M::GetPerkStartValue(Quality::Rare, Perk::MoveSpeed) + M::GetPerkBonus(Quality::Rare, Perk::MoveSpeed) * 6.0f;
    // Level 7 is six steps above the first. If the tables change so that this sum is no longer
    // below 6.4f, the Rare case above stops proving that the rounding is there.
    EXPECT_LT(sum, 6.4f);
}

TEST(UnitsAbilitiesManagerTest, UpgradePricesAndDisplayIncrements)
{
    EXPECT_EQ(M::GetUnitUpgradePrice(Quality::Common, 1), 75);
    EXPECT_EQ(M::GetUnitUpgradePrice(Quality::Common, 2), 100);
    EXPECT_EQ(M::GetUnitUpgradePrice(Quality::Good, 1), 130);
    EXPECT_EQ(M::GetUnitUpgradePrice(Quality::Epic, 10), 700);
    EXPECT_EQ(M::GetUnitUpgradePrice(Quality::Legendary, 24), 2050);
    // A quality outside the enum costs 0 and does not read past the price table.
    EXPECT_EQ(M::GetUnitUpgradePrice(static_cast<Quality>(-1), 3), 0);

    // The overload with a perk alone gives the increment for display, one figure per perk whatever
    // the quality. The overload with a quality, used in the test above, is the one that values
    // grow by.
    const std::pair<Perk, float> flat[] = {
        {Perk::NONE, 0.0f},  {Perk::MoveSpeed, 0.5f}, {Perk::DoubleUnit, 0.2f},    {Perk::Shield, 0.3f},
        {Perk::Money, 2.5f}, {Perk::MaxUnits, 1.0f},  {static_cast<Perk>(9), 0.0f}};
    for (const auto& [perk, increment] : flat)
        EXPECT_EQ(M::GetPerkBonus(perk), increment) << static_cast<int>(perk);
}

TEST(UnitsAbilitiesManagerTest, StatsOfAHeroAtALevel)
{
    const UnitDataDetails miner = M::GenerateUnitDataDetails("Miner", 1);
    EXPECT_EQ(miner.Perks, std::vector<Perk>{Perk::MoveSpeed});
    EXPECT_EQ(miner.Values, std::vector<float>{1.5f});
    EXPECT_EQ(miner.MoveSpeed, 1.5f);
    // One sum for four fields: it is zero when the perks the Miner lacks were left at zero.
    EXPECT_EQ(miner.DoubleUnit + miner.Shield + miner.Money + miner.MaxUnits, 0.0f);
    EXPECT_FALSE(miner.UnitID);

    const UnitDataDetails doctor = M::GenerateUnitDataDetails("Human_Doctor", 1);
    // The perks are listed in the hero's own order, which is not that of the enum, and Values runs
    // parallel to it: the 6.0 in third place belongs to MoveSpeed.
    EXPECT_EQ(doctor.Perks,
              (std::vector<Perk>{Perk::Shield, Perk::DoubleUnit, Perk::MoveSpeed, Perk::Money, Perk::MaxUnits}));
    EXPECT_EQ(doctor.Values, (std::vector<float>{1.6f, 1.6f, 6.0f, 9.0f, 2.0f}));

    // Level 10 is nine steps: an Epic hero's Money starts at 11.2 and gains 1.2 a step, which
    // makes 22.
    const UnitDataDetails elfKing = M::GenerateUnitDataDetails("Elf_King", 10);
    EXPECT_EQ(elfKing.Shield, 6.0f);
    EXPECT_EQ(elfKing.MoveSpeed, 11.0f);
    EXPECT_EQ(elfKing.Money, 22.0f);
    EXPECT_EQ(elfKing.MaxUnits, 20.0f);
    EXPECT_EQ(elfKing.DoubleUnit, 0.0f);
    EXPECT_FALSE(elfKing.HasPerk(Perk::DoubleUnit));
    EXPECT_TRUE(elfKing.HasPerk(Perk::Money));

    const UnitDataDetails knight = M::GenerateUnitDataDetails("Human_Knight_Dark", 3);
    EXPECT_EQ(knight.DoubleUnit, 1.5f);
    EXPECT_EQ(knight.Shield, 2.2f);
    EXPECT_EQ(knight.Money, 8.0f);

    // Ids are matched with their case, so "miner" is as unknown as "Dragon"; each gives empty
    // lists and zeros instead of an error.
    for (const char* unknown : {"", "miner", "Dragon"}) {
        const UnitDataDetails none = M::GenerateUnitDataDetails(unknown, 5);
        EXPECT_TRUE(none.Perks.empty() && none.Values.empty()) << unknown;
        EXPECT_EQ(none.MoveSpeed + none.DoubleUnit + none.Shield + none.Money + none.MaxUnits, 0.0f);
    }
}

TEST(UnitsAbilitiesManagerTest, CatalogueMatchesThePlayersHeroRecords)
{
    ASSERT_EQ(M::Units.size(), 21u);
    std::set<std::string> catalogue;
    for (const UnitData& unit : M::Units) {
        catalogue.insert(unit.UnitID);
        // Starts from the five slots and takes one off for each empty one. The quality fixes the
        // count: one perk for Common, up to five for Legendary.
        const int perks = 5 - (unit.Perk1 == Perk::NONE) - (unit.Perk2 == Perk::NONE) - (unit.Perk3 == Perk::NONE) -
                          (unit.Perk4 == Perk::NONE) - (unit.Perk5 == Perk::NONE);
        EXPECT_EQ(perks, static_cast<int>(unit.Quality) + 1) << unit.UnitID;
        // Asking for NONE finds an empty slot, and a Legendary hero has none.
        EXPECT_EQ(unit.HasPerk(Perk::NONE), unit.Quality != Quality::Legendary) << unit.UnitID;
    }
    // A set drops repeats, so 21 entries here mean that no id occurs twice.
    EXPECT_EQ(catalogue.size(), 21u);

    World world;
    world.log.SetEcho(false);
    std::set<std::string> records;
    for (const Progress::Game::Unit& unit : Progress::game().Units)
        records.insert(*unit.ID);
    // Equal sets work both ways: a hero added to the catalogue needs a record in the player's
    // progress, and a record needs its catalogue entry.
    EXPECT_EQ(records, catalogue);
}

TEST(UnitsAbilitiesManagerTest, ThePlayersSelectedHeroAtItsLevel)
{
    World world;
    world.log.SetEcho(false);
    Progress::Game& game = Progress::game();
    EXPECT_EQ(M::GenerateUnitDataDetails().MoveSpeed, 1.5f) << "a new player fields the Miner at level 1";

    for (Progress::Game::Unit& unit : game.Units)
        if (unit.ID == "Elf_King")
            unit.SetLevel(10);
    game.CurrentCharacterID = "Elf_King";
    // Without arguments the hero and its level come from the player's progress, so this must match
    // Elf_King at level 10 above.
    const UnitDataDetails player = M::GenerateUnitDataDetails();
    EXPECT_EQ(player.Money, 22.0f);
    EXPECT_EQ(player.Perks.size(), 4u);
}

}
