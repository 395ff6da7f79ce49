/*
 * Checks the texts made from a mission row: its title, its progress as "value/target", and the
 * fraction for a bar. Play time is the special case, since it is stored in seconds and written as
 * a duration.
 */
#include "missions/MissionTexts.h"

#include <gtest/gtest.h>

namespace {

using Row = MissionsManager::Mission;

TEST(MissionTextsTest, TitlesWriteTheTargetAndPlayTimeAsADuration)
{
    // Play time below 3600 seconds reads in minutes, from there on in hours, with the singular for
    // exactly one. Hours never turn into days: 86400 seconds are 24 hours.
    struct Case {
        Row row;
        const char* title;
    } cases[] = {
        {{"100", MissionType::ConquerAreas, 25, 5}, "Conquer 25 Areas"},
        {{"0600", MissionType::UpgradeUnit, 3, 15}, "Upgrade a unit 3 times"},
        {{"0100", MissionType::EnterGame, 1, 10}, "Enter Game"},
        {{"0900", MissionType::WinLeague, 1, 25}, "Take 1st place in any PVP league"},
        {{"700", MissionType::TimeSpent, 300, 5}, "Spend 5 Minutes In Game"},
        {{"3000", MissionType::TimeSpent, 900, 15}, "Spend 15 Minutes In Game"},
        {{"703", MissionType::TimeSpent, 3600, 5}, "Spend 1 Hour In Game"},
        {{"704", MissionType::TimeSpent, 7200, 5}, "Spend 2 Hours In Game"},
        {{"709", MissionType::TimeSpent, 86400, 5}, "Spend 24 Hours In Game"},
        {{"719", MissionType::TimeSpent, 8640000, 5}, "Spend 2400 Hours In Game"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MissionTexts::Title(c.row), c.title);
}

TEST(MissionTextsTest, ProgressCountsPlayTimeInTotalMinutesOrHours)
{
    const Row levels{"1000", MissionType::CompleteLevels, 5, 15};
    const Row quarterHour{"3000", MissionType::TimeSpent, 900, 15};
    const Row hour{"703", MissionType::TimeSpent, 3600, 5};
    // The target picks the format for both sides, not the value. 3700 seconds against a 900 second
    // target is 61:40, with the minutes running past 59, and 363599 against an hour is 100:59:59.
    struct Case {
        int value;
        const Row& row;
        const char* text;
    } cases[] = {
        {7, levels, "7/5"},
        {0, levels, "0/5"},
        {65, quarterHour, "01:05/15:00"},
        {3700, quarterHour, "61:40/15:00"},
        {1800, hour, "00:30:00/01:00:00"},
        {363599, hour, "100:59:59/01:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MissionTexts::ProgressText(c.value, c.row), c.text);
    EXPECT_FLOAT_EQ(MissionTexts::ProgressFraction(1800, hour), 0.5f);
    // The fraction is not capped at 1: 7 of 5 gives 1.4.
    EXPECT_FLOAT_EQ(MissionTexts::ProgressFraction(7, levels), 1.4f);
}

} // namespace
