/*
 * Holds the league bands and invents the opponents for a match. GenerateUsersForMatch prepares a
 * pool of names and one of colours, and GenerateOpponent takes one entry from each per opponent,
 * then draws a country, a hero quality, a hero and a level. The player's saved progress steers
 * this through the colour to avoid, the league and the number of wins. The draws made directly
 * here come from the global random generator, so their order affects what a seeded run yields.
 */
#include "pvp/PVPManager.h"

#include "battle/UnitsManager.h"
#include "common/StaticUtilities.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "progress/Progress.h"

#include <algorithm>
#include <array>

// Entries must stay in id order without holes, because the leaderboard finds a league at index id
// - 1. Each maximum equals the next minimum, so every rating from 0 to 9999 falls into exactly one
// band.
const std::vector<PVPLeagueData> PVPManager::Leagues = {
    {PVPLeague::Bronze3, 0, 500},          {PVPLeague::Bronze2, 500, 1000},   {PVPLeague::Bronze1, 1000, 1500},
    {PVPLeague::Silver3, 1500, 2000},      {PVPLeague::Silver2, 2000, 2500},  {PVPLeague::Silver1, 2500, 3000},
    {PVPLeague::Gold3, 3000, 3500},        {PVPLeague::Gold2, 3500, 4000},    {PVPLeague::Gold1, 4000, 4500},
    {PVPLeague::Diamond3, 4500, 5000},     {PVPLeague::Diamond2, 5000, 5500}, {PVPLeague::Diamond1, 5500, 6000},
    {PVPLeague::GrandMaster, 6000, 10000},
};

namespace {
constexpr std::array<const char*, 13> LeagueNames = {
    "Bronze 3", "Bronze 2", "Bronze 1",  "Silver 3",  "Silver 2",  "Silver 1",     "Gold 3",
    "Gold 2",   "Gold 1",   "Diamond 3", "Diamond 2", "Diamond 1", "Grand Master",
};

constexpr int CountryCount = 19;
// Opponents' colours come from the first five palette entries, never the player's own.
constexpr std::array<int, 5> OpponentColours = {1, 2, 3, 4, 5};
constexpr int LevelFloorFromBronze1 = 10;
}

// Names sit at id - 1; ids below 2 or above 13 both give "Bronze 3".
std::string PVPManager::GetLeagueName(int league)
{
    if (league < 2 || league > static_cast<int>(LeagueNames.size()))
        return LeagueNames[0];
    return LeagueNames[league - 1];
}

// The league argument is ignored, so the odds are the same everywhere. Each test sees only rolls
// that the ones before it let through: 40 to 64 is Good, 65 to 84 Rare, 85 to 94 Epic and anything
// higher Legendary.
Quality PVPManager::GetUnitQuality(int)
{
    const int roll = Random::Global().Range(0, 101);
    if (roll <= 39)
        return Quality::Common;
    if (roll <= 64)
        return Quality::Good;
    if (roll <= 84)
        return Quality::Rare;
    if (roll <= 94)
        return Quality::Epic;
    return Quality::Legendary;
}

// The id indexes the table directly, with no shift by one: league 1 gives 10, league 4 gives 23
// and league 5 or higher gives 25. Negative ids count as 0.
int PVPManager::LevelCap(int leagueID)
{
    constexpr std::array<int, 5> caps = {6, 10, 15, 18, 23};
    if (leagueID >= static_cast<int>(caps.size()))
        return 25;
    return caps[std::max(leagueID, 0)];
}

// Returns the member list itself, which the next call clears and refills; a caller that needs the
// old opponents must copy them first.
std::vector<PVP_UserData>& PVPManager::GenerateUsersForMatch()
{
    Players.clear();
    std::vector<int> colours(OpponentColours.begin(), OpponentColours.end());
    // Takes out the player's own colour, leaving four, or five if it is not in the list.
    // OpponentsPerMatch must not exceed what is left, as each opponent uses up one.
    std::erase(colours, Progress::game().IdColor);
    colours = StaticUtilities::Shuffle(colours);
    // A copy, so the names used up in this match are back for the next one.
    std::vector<std::string> names = Nicknames;
    for (int i = 0; i < OpponentsPerMatch; ++i)
        Players.push_back(GenerateOpponent(names, colours));
    return Players;
}

PVP_UserData PVPManager::GenerateOpponent(std::vector<std::string>& names, std::vector<int>& colours) const
{
    Random& random = Random::Global();
    PVP_UserData user;
    // Held by value, since the erase below would invalidate a reference into the vector.
    const std::string name = StaticUtilities::RandomElement(names);
    // The first equal entry goes, so a name the pool holds twice can still come up again.
    names.erase(std::ranges::find(names, name));
    user.Name = name;
    user.Country = static_cast<::Country>(random.Range(0, CountryCount));
    user.ColorID = colours.front();
    colours.erase(colours.begin());

    const Quality quality = GetUnitQuality(Progress::game().PVPLeagueID);
    std::vector<const UnitsManager::UnitData*> heroes;
    for (const UnitsManager::UnitData& hero : UnitsManager::Instance()->UnitsData)
        if (hero.Quality == quality)
            heroes.push_back(&hero);
    // With no matching hero the error is logged and CharacterID keeps its default; the opponent is
    // still returned.
    if (heroes.empty())
        Log::Error("[PVP] The hero catalogue has no hero of the drawn quality");
    else
        user.CharacterID = StaticUtilities::RandomElement(heroes)->ID;

    const Progress::Game& game = Progress::game();
    // Until the first single win the level is drawn from a low range, whatever the league. After
    // that, league 2 draws between 1 and 15, while league 3 raises the lower bound to 10 and the
    // upper to 18.
    if (game.PVPSingleWins == 0) {
        user.CharacterLevel = random.Range(1, 3);
    } else {
        const int low = game.PVPLeagueID >= static_cast<int>(PVPLeague::Bronze1) ? LevelFloorFromBronze1 : 1;
        user.CharacterLevel = random.Range(low, LevelCap(game.PVPLeagueID));
    }
    user.Score = 0;
    return user;
}

// Returns the first match in Flags, or null for a country that is not listed, so callers must cope
// with a missing sprite.
const Sprite* PVPManager::FlagOf(::Country country) const
{
    for (const PVPFlagItem& item : Flags)
        if (item.Country == country)
            return item.Flag;
    return nullptr;
}
