#pragma once

// How PvP results move the player's rating; it never goes below 0.
class PVPRating {
public:
    static constexpr int WinGainMin = 30;
    static constexpr int WinGainEnd = 50; // excluded
    static constexpr int LossPenalty = 5;

    // Draws the gain of a won match, adds it and keeps the best rating; returns the gain.
    static int ApplyWin();
    // A lost match and a retreat cost the same.
    static void ApplyLoss();
};
