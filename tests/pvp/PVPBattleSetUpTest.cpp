#include "battle/GameplayManager.h"
#include "engine/core/World.h"
#include "progress/PVP_UserData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

PVP_UserData Opponent(const char* hero, int level)
{
    PVP_UserData user;
    user.CharacterID = hero;
    user.CharacterLevel = level;
    return user;
}

TEST(PVPBattleSetUpTest, EachMatchUsesItsOwnOpponentsStatsAndCaps)
{
    World world(1);
    GameplayManager* gameplay = GameplayManager::Instance();
    std::vector<PVP_UserData> players = {Opponent("Miner", 3), Opponent("Undead_Footman_02", 25),
                                         Opponent("Goblin_King", 10)};
    gameplay->Roster.PVPPlayers = &players;
    gameplay->Roster.SetUpOpponents();

    ASSERT_EQ(gameplay->Roster.PlayersAbilitiesData.size(), 3u);
    EXPECT_EQ(gameplay->Roster.MaxUnitsCount[2], 50);
    // The opponent's MaxUnits perk raises its group's cap by that percentage.
    const float percent = gameplay->Roster.PlayersAbilitiesData[1].MaxUnits;
    EXPECT_GT(percent, 0.0f);
    EXPECT_EQ(gameplay->Roster.MaxUnitsCount[3], static_cast<int>(std::nearbyint((percent / 100.0 + 1.0) * 50)));
    EXPECT_GT(gameplay->Roster.MaxUnitsCount[3], 50);
    EXPECT_GT(gameplay->Roster.MaxUnitsCount[4], 50);

    players = {Opponent("Miner", 1), Opponent("Miner", 1), Opponent("Miner", 1)};
    gameplay->Roster.PlayersAbilitiesData.clear();
    gameplay->Roster.SetUpOpponents();
    ASSERT_EQ(gameplay->Roster.PlayersAbilitiesData.size(), 3u);
    EXPECT_EQ(gameplay->Roster.MaxUnitsCount[3], 50);
    EXPECT_EQ(gameplay->Roster.MaxUnitsCount[4], 50);
}

} // namespace
