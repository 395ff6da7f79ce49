/*
 * Maps ratings to places and back along a straight line from low at place 300 to high at place 1.
 */
#include "pvp/PVPLeagueStanding.h"

#include "engine/core/MathUtil.h"

#include <algorithm>

PVPLeagueStanding::PVPLeagueStanding(int low, int high) : low(low), high(high) { }

int PVPLeagueStanding::PlaceOf(int score) const
{
    const double span = high - low;
    // A band without width has no slope, so the place is then 1 or 300.
    const double t = span > 0 ? std::clamp((score - low) / span, 0.0, 1.0) : (score >= high ? 1.0 : 0.0);
    return MathUtil::RoundToIntHalfEven(TablePlayers + (1 - TablePlayers) * t);
}

int PVPLeagueStanding::FirstPlaceShown(int place)
{
    constexpr int rowsBefore = 3;
    // Place 2 gives 1, and place 300 gives 295, keeping six rows.
    return std::clamp(place - rowsBefore, 1, TablePlayers - RowsShown + 1);
}

int PVPLeagueStanding::ScoreAtPlace(int place) const
{
    return MathUtil::RoundToIntHalfEven(low +
                                        static_cast<double>(high - low) * (TablePlayers - place) / (TablePlayers - 1));
}
