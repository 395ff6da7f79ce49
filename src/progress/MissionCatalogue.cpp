/*
 * Builds the fixed mission tables once, during static initialisation, and they stay constant
 * afterwards. BuildAchievements puts the ladders together from plain lists of targets: Steps fills
 * evenly spaced stretches, Join glues stretches into one list, and AddLadder turns that list into
 * rows with rising ids. The order of the calls is the order of the rows, and code that looks for
 * the first row of a type relies on it. Daily missions and title templates are written out by
 * hand.
 */
#include "progress/MissionCatalogue.h"

#include <initializer_list>

namespace {

using Mission = MissionCatalogue::Mission;

constexpr int AchievementReward = 5;

// Targets from first to last in steps, both ends included.
std::vector<int> Steps(int first, int last, int step)
{
    std::vector<int> targets;
    // The step must be positive or the loop would not move towards its end. Steps(750, 6000, 250)
    // gives 22 targets; a last value that the steps do not hit exactly is left out.
    for (int target = first; target <= last; target += step)
        targets.push_back(target);
    return targets;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> joined;
    for (const std::vector<int>& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// One ladder whose ids count up from firstId, one per rung.
void AddLadder(std::vector<Mission>& rows, MissionType type, int firstId, const std::vector<int>& targets)
{
    // An id depends only on the position in the list, so inserting a target in the middle shifts
    // the ids of all later rungs. New targets at the end leave the existing ids alone.
    for (std::size_t rung = 0; rung < targets.size(); ++rung)
        rows.push_back({std::to_string(firstId + static_cast<int>(rung)), type, targets[rung], AchievementReward});
}

std::vector<Mission> BuildAchievements()
{
    const std::vector<int> levelsTo500 = {5, 10, 25, 50, 75, 100, 125, 150, 175, 200, 250, 300, 350, 400, 450, 500};
    std::vector<Mission> rows;
    AddLadder(rows, MissionType::ConquerAreas, 100,
              {25,    50,     100,    250,    500,     1000,    2000,    3000,     4000,      5000,      7500,
               10000, 12500,  15000,  17500,  20000,   25000,   30000,   35000,    40000,     45000,     50000,
               75000, 100000, 250000, 500000, 1000000, 2500000, 5000000, 10000000, 100000000, 1000000000});
    AddLadder(rows, MissionType::DefeatEnemyUnits, 200,
              {50,       100,      200,      500,      1000,      1500,      2000,      2500,       5000,      10000,
               25000,    50000,    100000,   250000,   500000,    750000,    1000000,   2500000,    5000000,   7500000,
               10000000, 25000000, 50000000, 75000000, 100000000, 250000000, 500000000, 1000000000, 2000000000});
    // 16 targets up to 500, 22 from Steps and 6 more make 44 rungs, with ids 300 to 343. A ladder
    // that grew past 100 rungs would run into the next hundred.
    AddLadder(rows, MissionType::CompleteLevels, 300,
              Join({levelsTo500, Steps(750, 6000, 250), {7000, 8000, 9000, 10000, 15000, 20000}}));
    // This ladder starts at "599"; the rungs after it are "500" onwards.
    const std::vector<int> upgrades = Join({{5,   10,  20,  30,  40,  50,  60,  70,  80,  90,  100, 125, 150,
                                             175, 200, 250, 300, 350, 400, 450, 500, 600, 700, 800, 900},
                                            Steps(1000, 5000, 250)});
    // The braces make a list holding the single target 5, not a list of five elements. This row
    // has to be added before the next call, because list order is rung order.
    AddLadder(rows, MissionType::UpgradeUnit, 599, {upgrades.front()});
    // Here the braces take an iterator pair, so this copies everything after the first target. The
    // second rung, target 10, gets id "500", and the last of the 41, target 5000, gets "540".
    AddLadder(rows, MissionType::UpgradeUnit, 500, {upgrades.begin() + 1, upgrades.end()});
    AddLadder(rows, MissionType::BuyColors, 600, {1, 2, 3, 4, 5, 6});
    AddLadder(rows, MissionType::TimeSpent, 700,
              {300,    900,    1800,   3600,   7200,   18000,   36000,   54000,   72000,   86400,
               172800, 345600, 518400, 691200, 864000, 1296000, 1728000, 2592000, 4320000, 8640000});
    AddLadder(rows, MissionType::SummonUnit, 801,
              {1, 5, 10, 25, 50, 75, 100, 150, 200, 250, 300, 500, 750, 1000, 1500, 2000, 2500, 3000, 5000});
    AddLadder(rows, MissionType::CompletePVPLevels, 900,
              Join({levelsTo500, Steps(750, 6000, 250), {7000, 8000, 9000, 10000}}));
    return rows;
}

} // namespace

// Initialised at run time before main, so the initialiser of a global in another source file may
// still find it empty.
const std::vector<Mission> MissionCatalogue::Achievements = BuildAchievements();

// These ids are four characters long and the achievement ids three, so "0900" here and "900" there
// stay different as strings. The leading zero is part of the id.
const std::vector<Mission> MissionCatalogue::DailyMissions = {
    {"1000", MissionType::CompleteLevels, 5, 15},     {"3000", MissionType::TimeSpent, 900, 15},
    {"0100", MissionType::EnterGame, 1, 10},          {"0200", MissionType::CompletePVPLevels, 5, 15},
    {"0300", MissionType::WatchAdsAfterLevel, 1, 20}, {"0400", MissionType::GetFreeCoinsOrCrystals, 1, 25},
    {"0500", MissionType::SummonUnit, 1, 15},         {"0600", MissionType::UpgradeUnit, 3, 15},
    {"0800", MissionType::ConquerAreas, 40, 15},      {"0900", MissionType::WinLeague, 1, 25},
};

// Some titles have no {X}, so their text does not follow the mission's target. The advert title
// spells out "1 time" itself and has to be edited by hand if that target changes.
const std::vector<MissionCatalogue::MissionData> MissionCatalogue::MissionsData = {
    {MissionType::CompleteLevels, "Complete {X} Levels"},
    {MissionType::ConquerAreas, "Conquer {X} Areas"},
    {MissionType::DefeatEnemyUnits, "Defeat {X} Enemy Units"},
    {MissionType::EarnCoins, "Earn {X} Coins"},
    {MissionType::ActivateBoosts, "Activate {X} Boosts"},
    {MissionType::PurchaseUpgrades, "Purchase {X} Upgrades"},
    {MissionType::TimeSpent, "Spend {X} In Game"},
    {MissionType::BuyUnits, "Collect {X} Units"},
    {MissionType::BuyColors, "Collect {X} Colors"},
    {MissionType::EnterGame, "Enter Game"},
    {MissionType::CompletePVPLevels, "Complete {X} PVP Levels"},
    {MissionType::WatchAdsAfterLevel, "Watch ads after level to get bonus reward 1 time"},
    {MissionType::GetFreeCoinsOrCrystals, "Get free coins or crystals in the store"},
    {MissionType::SummonUnit, "Summon a unit {X} time"},
    {MissionType::UpgradeUnit, "Upgrade a unit {X} times"},
    {MissionType::DefeatColorEnemy, ""},
    {MissionType::WinLeague, "Take 1st place in any PVP league"},
};
