#pragma once
#include "engine/core/Singletone.h"
#include "heroes/Quality.h"
#include "progress/PVP_UserData.h"
#include "pvp/PVPFlagItem.h"
#include "pvp/PVPLeagueBadge.h"
#include "pvp/PVPLeagueData.h"

#include <string>
#include <vector>

// Invents the three opponents of a PvP match and knows the league table and the name pools.
class PVPManager : public Singletone<PVPManager> {
public:
    std::vector<PVP_UserData> Users;
    // The opponents of the current or last match; the battle turns them into hero stats.
    std::vector<PVP_UserData> Players;
    std::vector<PVPLeagueBadge> LeagueBadges;
    std::vector<PVPFlagItem> Flags;

    // Indexed by PVPLeagueID - 1.
    static const std::vector<PVPLeagueData> Leagues;
    static const std::vector<std::string> Nicknames;
    static const std::vector<std::string> NicknamesKorean;
    static const std::vector<std::string> NicknamesJapan;

    static constexpr int OpponentsPerMatch = 3;

    // Any id outside 2..13 reads as the lowest league.
    static std::string GetLeagueName(int league);
    // The league argument does not change the odds.
    static Quality GetUnitQuality(int league);
    // The exclusive upper bound of an opponent's hero level in a league.
    static int LevelCap(int leagueID);

    // Rebuilds Players and returns that same list.
    std::vector<PVP_UserData>& GenerateUsersForMatch();
    // The first flag of a country, or nothing.
    const Sprite* FlagOf(::Country country) const;

private:
    PVP_UserData GenerateOpponent(std::vector<std::string>& names, std::vector<int>& colours) const;
};
