/*
 * Pins down the mission catalogue: the achievement ladders, the daily rows, the title templates
 * and the names of the mission types. The tests read the static tables directly, without a world
 * or saved progress. They guard what the tables must keep for lookups to work: unbroken ladders
 * with rising targets, IDs that are unique over both lists, and a row for each type the two panels
 * offer.
 */
#include "missions/MissionsManager.h"
#include "missions/UIPanelAchievements.h"
#include "missions/UIPanelDailyMissions.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using Row = MissionsManager::Mission;

// Copies the rows of one type in list order, so the index in the result is the rung's place on the
// ladder. A type without achievements gives an empty list.
std::vector<Row> LadderOf(MissionType type)
{
    std::vector<Row> ladder;
    for (const Row& row : MissionsManager::Achievements)
        if (row.Type == type)
            ladder.push_back(row);
    return ladder;
}

TEST(MissionCatalogueTest, AchievementLaddersInListOrder)
{
    // The rung counts below add up to this: 32 + 29 + 44 + 42 + 6 + 20 + 19 + 42 = 234.
    ASSERT_EQ(MissionsManager::Achievements.size(), 234u);
    struct Ladder {
        MissionType type;
        std::size_t rungs;
        const char* first;
        const char* last;
        int firstTarget;
        int lastTarget;
    } ladders[] = {
        {MissionType::ConquerAreas, 32, "100", "131", 25, 1000000000},
        {MissionType::DefeatEnemyUnits, 29, "200", "228", 50, 2000000000},
        {MissionType::CompleteLevels, 44, "300", "343", 5, 20000},
        {MissionType::UpgradeUnit, 42, "599", "540", 5, 5000},
        {MissionType::BuyColors, 6, "600", "605", 1, 6},
        {MissionType::TimeSpent, 20, "700", "719", 300, 8640000},
        {MissionType::SummonUnit, 19, "801", "819", 1, 5000},
        {MissionType::CompletePVPLevels, 42, "900", "941", 5, 10000},
    };
    // Index where the next ladder must begin: 0, then 32, then 61, and so on. A row of another
    // type inside a ladder would shift a later start or change a count.
    std::size_t at = 0;
    for (const Ladder& ladder : ladders) {
        const std::vector<Row> rows = LadderOf(ladder.type);
        ASSERT_EQ(rows.size(), ladder.rungs) << NameOf(ladder.type);
        // The ladders do not interleave: each is one run of the list.
        EXPECT_EQ(MissionsManager::Achievements[at].ID, ladder.first);
        at += ladder.rungs;
        EXPECT_EQ(rows.front().ID, ladder.first);
        EXPECT_EQ(rows.back().ID, ladder.last);
        EXPECT_EQ(rows.front().Value, ladder.firstTarget);
        EXPECT_EQ(rows.back().Value, ladder.lastTarget);
        // Targets must rise strictly. With two equal ones, the same count would complete both
        // rungs at once.
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_LT(rows[i - 1].Value, rows[i].Value) << rows[i].ID;
        for (const Row& row : rows)
            EXPECT_EQ(row.Reward, 5);
    }

    // The upgrade ladder shows that order comes from the list and not from the ID: 599 is first
    // with target 5, then 500 follows with target 10.
    const std::vector<Row> upgrades = LadderOf(MissionType::UpgradeUnit);
    EXPECT_EQ(upgrades[1].ID, "500");
    EXPECT_EQ(upgrades[1].Value, 10);
    const std::vector<Row> levels = LadderOf(MissionType::CompleteLevels);
    EXPECT_EQ(levels[16].Value, 750);
    EXPECT_EQ(levels[37].Value, 6000);
    EXPECT_EQ(levels[38].Value, 7000);
}

TEST(MissionCatalogueTest, DailyRowsAndIdsUniqueOverBothLists)
{
    const std::vector<std::string> order = {"1000", "3000", "0100", "0200", "0300",
                                            "0400", "0500", "0600", "0800", "0900"};
    ASSERT_EQ(MissionsManager::DailyMissions.size(), order.size());
    int points = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(MissionsManager::DailyMissions[i].ID, order[i]);
        points += MissionsManager::DailyMissions[i].Reward;
    }
    // All ten missions together give 170 points, more than the 150 at which the daily panel's bar
    // is full, so a day can fill it with a mission left over.
    EXPECT_EQ(points, 170);
    EXPECT_EQ(MissionsManager::DailyMissions[1].Type, MissionType::TimeSpent);
    EXPECT_EQ(MissionsManager::DailyMissions[1].Value, 900);

    std::set<std::string> ids;
    // insert reports false for an ID already in the set, so a repeat within a list or between the
    // two fails here and is named.
    for (const auto* list : {&MissionsManager::Achievements, &MissionsManager::DailyMissions})
        for (const Row& row : *list)
            EXPECT_TRUE(ids.insert(row.ID).second) << row.ID;

    // Every generated daily type has exactly one row.
    for (MissionType type : UIPanelDailyMissions::possibleMissions) {
        int rows = 0;
        for (const Row& row : MissionsManager::DailyMissions)
            rows += row.Type == type;
        EXPECT_EQ(rows, 1) << NameOf(type);
    }
    EXPECT_EQ(UIPanelAchievements::possibleMissions.size(), 8u);
    for (MissionType type : UIPanelAchievements::possibleMissions)
        EXPECT_FALSE(LadderOf(type).empty()) << NameOf(type);
}

TEST(MissionCatalogueTest, OneTitleTemplatePerTypeAndNamesThatRoundTrip)
{
    std::map<MissionType, std::string> titles;
    for (const MissionsManager::MissionData& data : MissionsManager::MissionsData)
        EXPECT_TRUE(titles.emplace(data.Mission, data.Name).second) << NameOf(data.Mission);
    // Checked before the lookups below, because operator[] on a map adds an entry for a missing
    // key.
    EXPECT_EQ(titles.size(), 17u);
    EXPECT_EQ(titles[MissionType::TimeSpent], "Spend {X} In Game");
    EXPECT_EQ(titles[MissionType::SummonUnit], "Summon a unit {X} time");
    EXPECT_EQ(titles[MissionType::DefeatColorEnemy], "");

    for (const auto& [type, title] : titles)
        EXPECT_EQ(ValueOf<MissionType>(NameOf(type)), type) << title;
    EXPECT_EQ(NameOf(MissionType::CompletePVPLevels), "CompletePVPLevels");
    EXPECT_EQ(static_cast<int>(MissionType::WinLeague), 17);
    // Names are matched by case, and an unknown one gives an empty result. In the other direction,
    // a number without a type, such as 15, gives an empty name.
    EXPECT_FALSE(ValueOf<MissionType>("completeLevels"));
    EXPECT_EQ(NameOf(static_cast<MissionType>(15)), "");
}

}
