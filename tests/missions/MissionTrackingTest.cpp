/*
 * Checks the mission bookkeeping without showing a panel: how progress reaches achievement ladders
 * and daily missions, how rungs are claimed, and when the day's list is rebuilt. The fixture fixes
 * the zone and date and builds the list; tests then report progress through the manager or write
 * records directly, and read the saved game back. The ladders outlive a day and move up by claims,
 * while daily records are replaced by GenerateMissions when the date or a list's length no longer
 * fits.
 */
#include "missions/AchievementLadders.h"
#include "missions/MissionsManager.h"
#include "missions/UIPanelAchievements.h"
#include "missions/UIPanelDailyMissions.h"

#include "common/DateTime.h"
#include "engine/core/World.h"
#include "progress/Progress.h"
#include "support/LocalZone.h"

#include "progress/XML.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Game = Progress::Game;

// A new player on a given local day, with the day's list built.
class MissionTrackingTest : public ::testing::Test {
protected:
    MissionTrackingTest()
    {
        world.log.SetEcho(false);
        // The date has to be set first, because GenerateMissions takes the day from the world's
        // clock.
        SetToday(2026, 6, 15, 12, 0, 0);
        UIPanelDailyMissions::GenerateMissions();
    }

    void SetToday(int year, int month, int day, int hour, int minute, int second)
    {
        world.clock.Set(DateTime(year, month, day, hour, minute, second, DateTimeKind::Local).ToSystemTime());
    }

    static Game& game() { return Progress::game(); }
    static MissionsManager& missions() { return *MissionsManager::Instance(); }

    // Refers to the saved record itself. A claim changes the ID and Level of that record in place,
    // so a reference taken once can follow the ladder upwards.
    static Game::Achievement& Ladder(MissionType type) { return *AchievementLadders::CurrentRung(type).record; }

    static Game::Mission& Daily(const std::string& id)
    {
        for (Game::Mission& record : game().DailyMissions)
            if (record.ID == id)
                return record;
        // An unknown id throws and fails the test at once. The tests call Daily again after a
        // rebuild instead of keeping a reference, since the rebuild may replace the records.
        throw std::out_of_range(id);
    }

    static std::vector<std::string> DailyIds()
    {
        std::vector<std::string> ids;
        for (const Game::Mission& record : game().DailyMissions)
            ids.push_back(record.ID.value_or("?"));
        return ids;
    }

    // Claims whatever rung the ladder shows.
    static void ClaimCurrent(MissionType type)
    {
        const AchievementRung shown = AchievementLadders::CurrentRung(type);
        // No check for a reached target is made here; Claim has to refuse by itself, and some
        // tests rely on that.
        AchievementLadders::Claim(*shown.record, *shown.rung);
    }

    LocalZone zone{"UTC0"};
    World world;
};

TEST_F(MissionTrackingTest, IncrementMovesTheLadderAndTheDaysMissionOfThatTypeOnly)
{
    missions().IncrementMission(MissionType::CompleteLevels, 1);
    EXPECT_EQ(Ladder(MissionType::CompleteLevels).Value, 1);
    EXPECT_EQ(Daily("1000").Value, 1);
    EXPECT_EQ(Ladder(MissionType::ConquerAreas).Value, 0);
    EXPECT_EQ(Daily("0800").Value, 0);

    // Progress keeps rising past the target and after collection.
    Daily("1000").Collected = true;
    missions().IncrementMission(MissionType::CompleteLevels, 6);
    // 1 + 6 = 7, although the mission is collected and its target of five wins is passed.
    EXPECT_EQ(Daily("1000").Value, 7);
    EXPECT_EQ(Ladder(MissionType::CompleteLevels).Value, 7);

    // Types without catalogue rows change nothing.
    const std::string before = XML::Serialize(game());
    for (MissionType type : {MissionType::PurchaseUpgrades, MissionType::BuyUnits, MissionType::EarnCoins,
                             MissionType::ActivateBoosts, MissionType::DefeatColorEnemy})
        missions().IncrementMission(type, 3);
    EXPECT_EQ(XML::Serialize(game()), before);

    // A ladder without a daily mission, and a day's mission without a ladder.
    missions().IncrementMission(MissionType::DefeatEnemyUnits, 2);
    EXPECT_EQ(Ladder(MissionType::DefeatEnemyUnits).Value, 2);
    missions().IncrementMission(MissionType::WatchAdsAfterLevel, 1);
    EXPECT_EQ(Daily("0300").Value, 1);
}

TEST_F(MissionTrackingTest, RecordsWithAnUnknownIdAreNeverMatched)
{
    // With both ids replaced, neither list has a match for the type. The loops below walk the raw
    // records, because looking them up by type or id would no longer find them.
    Daily("1000").ID = "9999";
    Ladder(MissionType::CompleteLevels).ID = "9999";
    missions().IncrementMission(MissionType::CompleteLevels, 1);
    // Enter Game already stands at 1 from the building of the list, so it is the one record that
    // is not 0.
    for (const Game::Mission& record : game().DailyMissions)
        EXPECT_EQ(record.Value, record.ID == "0100" ? 1 : 0) << *record.ID;
    for (const Game::Achievement& record : game().Achievements)
        EXPECT_EQ(record.Value, 0) << *record.ID;
}

TEST_F(MissionTrackingTest, SubmitOnlyRaisesAndPrefersTheLadder)
{
    // WinLeague has no ladder, so the value goes to the day's mission. Submitting sets a level
    // reached and does not add: a second 1 leaves it at 1.
    missions().SubmitMission(MissionType::WinLeague, 1);
    EXPECT_EQ(Daily("0900").Value, 1);
    missions().SubmitMission(MissionType::WinLeague, 1);
    EXPECT_EQ(Daily("0900").Value, 1);
    missions().SubmitMission(MissionType::EnterGame, 0);
    EXPECT_EQ(Daily("0100").Value, 1) << "a lower value leaves the progress";

    // A type with a ladder raises the ladder and leaves the day's mission alone.
    missions().SubmitMission(MissionType::CompleteLevels, 30);
    EXPECT_EQ(Ladder(MissionType::CompleteLevels).Value, 30);
    EXPECT_EQ(Daily("1000").Value, 0);
    // 12 is below the stored 30 and must not lower it.
    missions().SubmitMission(MissionType::CompleteLevels, 12);
    EXPECT_EQ(Ladder(MissionType::CompleteLevels).Value, 30);
}

TEST_F(MissionTrackingTest, ClaimingARungPaysAndMovesUpKeepingTheCount)
{
    game().SetCrystals(0);
    Game::Achievement& levels = Ladder(MissionType::CompleteLevels);
    // 30 wins pass the first three targets, 5, 10 and 25, but not the fourth. Three claims of 5
    // crystals therefore give 15 and stop at 303.
    levels.Value = 30;
    EXPECT_TRUE(UIPanelAchievements::CheckAnyAchievementCompletion());
    ClaimCurrent(MissionType::CompleteLevels);
    EXPECT_EQ(game().Crystals(), 5);
    EXPECT_EQ(levels.ID, "301");
    EXPECT_EQ(levels.Level, 2);
    EXPECT_EQ(levels.Value, 30);
    EXPECT_TRUE(UIPanelAchievements::CheckAnyAchievementCompletion()) << "30 is past 301's 10 too";
    ClaimCurrent(MissionType::CompleteLevels);
    ClaimCurrent(MissionType::CompleteLevels);
    EXPECT_EQ(levels.ID, "303");
    EXPECT_EQ(game().Crystals(), 15);
    EXPECT_FALSE(UIPanelAchievements::CheckAnyAchievementCompletion());
    ClaimCurrent(MissionType::CompleteLevels);
    EXPECT_EQ(levels.ID, "303") << "a rung not reached is not paid";
    EXPECT_EQ(game().Crystals(), 15);

    // The upgrade ladder starts below its other ids.
    Game::Achievement& upgrades = Ladder(MissionType::UpgradeUnit);
    // The first id is 599 and the next is 500, so the following rung cannot be found by adding one
    // to the id.
    EXPECT_EQ(upgrades.ID, "599");
    EXPECT_EQ(AchievementLadders::CurrentRung(MissionType::UpgradeUnit).rung->Value, 5);
    upgrades.Value = 5;
    ClaimCurrent(MissionType::UpgradeUnit);
    EXPECT_EQ(upgrades.ID, "500");
    EXPECT_EQ(AchievementLadders::CurrentRung(MissionType::UpgradeUnit).rung->Value, 10);
}

TEST_F(MissionTrackingTest, TheTopRungFinishesTheLadderForGood)
{
    Game::Achievement& colours = Ladder(MissionType::BuyColors);
    colours.Value = 6;
    // Six colours are enough for all the rungs. Five claims climb to 605 and leave that last one
    // unclaimed, which is why isMax is true while Collected is still false.
    for (int rung = 0; rung < 5; ++rung)
        ClaimCurrent(MissionType::BuyColors);
    AchievementRung top = AchievementLadders::CurrentRung(MissionType::BuyColors);
    EXPECT_EQ(colours.ID, "605");
    EXPECT_TRUE(top.isMax);
    EXPECT_FALSE(colours.Collected);
    EXPECT_TRUE(UIPanelAchievements::CheckAnyAchievementCompletion());

    // The balance is noted here so that the checks measure the top rung alone, paid once however
    // often it is claimed.
    const int crystals = game().Crystals();
    ClaimCurrent(MissionType::BuyColors);
    EXPECT_TRUE(colours.Collected);
    EXPECT_EQ(colours.ID, "605");
    EXPECT_EQ(game().Crystals(), crystals + 5);
    // More progress on a finished ladder must neither light the badge nor allow another payment.
    colours.Value = 100;
    EXPECT_FALSE(UIPanelAchievements::CheckAnyAchievementCompletion());
    ClaimCurrent(MissionType::BuyColors);
    EXPECT_EQ(game().Crystals(), crystals + 5);
}

TEST_F(MissionTrackingTest, ANewDayBuildsTenMissionsInOrderAndTheSameDayKeepsThem)
{
    // The list keeps this fixed order, which is not sorted by id, and the new day must give the
    // same order again.
    const std::vector<std::string> order = {"0800", "1000", "3000", "0100", "0200",
                                            "0300", "0400", "0500", "0600", "0900"};
    EXPECT_EQ(DailyIds(), order);
    EXPECT_EQ(Daily("0100").Value, 1);
    EXPECT_TRUE(MissionsManager::IsAnythingCompleted()) << "Enter Game is done at once";

    Daily("0800").Value = 12;
    Daily("0100").Collected = true;
    // Progress, a collected mission and a chest flag are changed so that both outcomes are
    // visible: they stay until 23:59:59 and are cleared two seconds later, on the next date.
    game().CollectedDailyMissionReward[2] = true;
    EXPECT_FALSE(MissionsManager::IsAnythingCompleted());
    SetToday(2026, 6, 15, 23, 59, 59);
    UIPanelDailyMissions::GenerateMissions();
    EXPECT_EQ(Daily("0800").Value, 12);
    EXPECT_TRUE(game().CollectedDailyMissionReward[2]);

    SetToday(2026, 6, 16, 0, 0, 1);
    UIPanelDailyMissions::GenerateMissions();
    EXPECT_EQ(DailyIds(), order);
    EXPECT_EQ(Daily("0800").Value, 0);
    EXPECT_FALSE(Daily("0100").Collected);
    EXPECT_EQ(game().CollectedDailyMissionReward, std::vector<bool>(6, false));
}

TEST_F(MissionTrackingTest, TheDayChangesWithTheCalendarDate)
{
    // The cases rule out shortcuts in the date check. 30 December 2024 and 31 December 2025 are
    // both day 365 of their year, so the day number alone would see no change, and two dates can
    // also lie a full year apart. The last row spans nearly 24 hours within one date and must not
    // rebuild.
    struct Case {
        DateTime built;
        DateTime now;
        bool rebuilds;
    } cases[] = {
        {DateTime(2026, 12, 31, 23, 59, 0, DateTimeKind::Local), DateTime(2027, 1, 1, 0, 0, 1, DateTimeKind::Local),
         true},
        // A year away to the day, and the same day of the year in a leap year and the one after.
        {DateTime(2026, 3, 10, 9, 0, 0, DateTimeKind::Local), DateTime(2027, 3, 10, 9, 0, 0, DateTimeKind::Local),
         true},
        {DateTime(2024, 12, 30, 9, 0, 0, DateTimeKind::Local), DateTime(2025, 12, 31, 9, 0, 0, DateTimeKind::Local),
         true},
        // Never built, on a first start on January 1.
        {DateTime::MinValue(), DateTime(2027, 1, 1, 8, 0, 0, DateTimeKind::Local), true},
        {DateTime(2026, 3, 10, 0, 0, 0, DateTimeKind::Local), DateTime(2026, 3, 10, 23, 59, 59, DateTimeKind::Local),
         false},
    };
    for (const Case& c : cases) {
        game().DailyMissionsStartDate = c.built;
        // The 7 is a marker: it survives if the list is kept and turns to 0 if it is rebuilt.
        Daily("0800").Value = 7;
        world.clock.Set(c.now.ToSystemTime());
        UIPanelDailyMissions::GenerateMissions();
        EXPECT_EQ(Daily("0800").Value, c.rebuilds ? 0 : 7) << c.built.ToIsoString() << " -> " << c.now.ToIsoString();
        EXPECT_EQ(game().DailyMissions.size(), 10u);
    }
}

TEST_F(MissionTrackingTest, AListOfTheWrongLengthIsRebuiltTheSameDay)
{
    // The date has not changed, so the wrong length alone must cause the rebuild.
    game().DailyMissions.resize(3);
    UIPanelDailyMissions::GenerateMissions();
    EXPECT_EQ(game().DailyMissions.size(), 10u);

    // The mission list is back to ten here, so this shows that the length of the chest flags is
    // checked as well.
    game().CollectedDailyMissionReward.resize(2);
    UIPanelDailyMissions::GenerateMissions();
    EXPECT_EQ(game().CollectedDailyMissionReward, std::vector<bool>(6, false));
}

TEST_F(MissionTrackingTest, TheAchievementBadgeReadsTheFirstEightRecordsByPosition)
{
    // Something ready in a ninth record from an old save does not light the badge.
    Game::Achievement extra = game().Achievements.front();
    // The front record was copied, so only the ninth record gets 100 and the first eight have
    // nothing ready.
    extra.Value = 100;
    game().Achievements.push_back(extra);
    EXPECT_FALSE(UIPanelAchievements::CheckAnyAchievementCompletion());
    // With fewer than eight records the check has to stop at the end of the list, and it must
    // still find the ready one in the last place.
    game().Achievements.resize(3);
    game().Achievements[2].Value = 1000;
    EXPECT_TRUE(UIPanelAchievements::CheckAnyAchievementCompletion());
}

} // namespace
