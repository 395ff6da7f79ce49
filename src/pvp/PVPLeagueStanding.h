#pragma once

// Where a rating stands in an invented league table of TablePlayers players: the player's place
// follows the rating between the league's bounds, and invented rows get scores that fit theirs.
class PVPLeagueStanding {
public:
    static constexpr int TablePlayers = 300;
    static constexpr int RowsShown = 6;

    // low and high are the lowest and highest ratings of the league (high = ScoreMaximum - 1).
    PVPLeagueStanding(int low, int high);

    // 300 at or below low, 1 at or above high.
    int PlaceOf(int score) const;
    // The first of the RowsShown places around a player's place.
    static int FirstPlaceShown(int place);
    int ScoreAtPlace(int place) const;

private:
    int low;
    int high;
};
