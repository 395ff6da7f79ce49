#pragma once
#include "progress/Progress.h"

// The ranges that the numbers of a stored game record must keep for the code that uses them: a
// level that can still be raised, indices inside their tables, counts and amounts never negative
// and far enough from the integer limit that adding a reward cannot overflow. A stored value
// outside its range is clamped into it, and the record's clamps are told in one log line.
class GameRanges {
public:
    static constexpr int MaxCampaignLevel = 1'000'000;
    static constexpr int MaxAmount = 1'000'000'000; // coins, crystals, rating, duplicates
    static constexpr int MaxCount = 1'000'000'000; // wins, launches, videos, mission progress
    static constexpr double MaxKills = 1e15; // still a whole number in a double
    static constexpr int Colours = 10;
    static constexpr int Leagues = 13;
    static constexpr int MaxHeroLevel = 25;

    static void Clamp(Progress::Game& game);
};
