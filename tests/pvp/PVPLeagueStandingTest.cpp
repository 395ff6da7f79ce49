/*
 * Checks how a score maps to one of 300 places in a league, and a place back to a score.
 */
#include "pvp/PVPLeagueStanding.h"

#include <gtest/gtest.h>

namespace {

TEST(PVPLeagueStandingTest, PlaceFollowsTheRatingBetweenTheBounds)
{
    const PVPLeagueStanding bronze3(0, 499);
    const std::pair<int, int> cases[] = {{-20, 300}, {0, 300}, {250, 150}, {498, 2}, {499, 1}, {700, 1}};
    for (const auto& [score, place] : cases)
        EXPECT_EQ(bronze3.PlaceOf(score), place) << score;
}

TEST(PVPLeagueStandingTest, SixPlacesAroundThePlayer)
{
    // The player stands fourth of six where possible: place 150 shows 147 to 152. Near the ends
    // the window stops at 1 and at 295.
    const std::pair<int, int> cases[] = {{1, 1}, {3, 1}, {4, 1}, {150, 147}, {298, 295}, {299, 295}, {300, 295}};
    for (const auto& [place, first] : cases)
        EXPECT_EQ(PVPLeagueStanding::FirstPlaceShown(place), first) << place;
}

TEST(PVPLeagueStandingTest, InventedScoresFitTheirPlaces)
{
    const PVPLeagueStanding bronze2(500, 999);
    EXPECT_EQ(bronze2.ScoreAtPlace(300), 500);
    EXPECT_EQ(bronze2.ScoreAtPlace(1), 999);
    EXPECT_EQ(bronze2.ScoreAtPlace(150), 750);
    for (int place = 2; place <= 300; ++place)
        EXPECT_LE(bronze2.ScoreAtPlace(place), bronze2.ScoreAtPlace(place - 1));
}

} // namespace
