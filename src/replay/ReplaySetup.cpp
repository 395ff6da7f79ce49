/*
 * Loads a replay's recorded start into the global progress and turns its recorded opponents into
 * PvP user data. ApplyPlayer overwrites the progress in place, Opponents only builds a list for
 * its caller.
 */
#include "replay/ReplaySetup.h"

#include "progress/Progress.h"

// The player's side as the replay recorded it: hero and level, colour, upgrades.
void ReplaySetup::ApplyPlayer(const Replay& replay)
{
    Progress::Game& game = Progress::game();
    // A PvP replay's level is the PvP level index the recorder took at the end, not a campaign
    // level, so it is not put here.
    game.CurrentLevel = replay.pvp ? 0 : replay.level;
    game.PVPLeagueID = replay.league;
    game.UpgradeUnits = replay.upgradeUnits;
    game.UpgradeSpawn = replay.upgradeSpawn;
    game.UpgradeProfit = replay.upgradeProfit;
    game.IdColor = replay.colour;
    game.CurrentCharacterID = replay.hero;
    Progress::Game::Unit* hero = game.FindUnit(replay.hero);
    // SetLevel needs an entry to work on: a hero missing from the save is added as bought.
    if (!hero) {
        game.Units.emplace_back();
        hero = &game.Units.back();
        hero->ID = replay.hero;
        hero->IsBought = true;
    }
    hero->SetLevel(replay.heroLevel);
}

std::vector<PVP_UserData> ReplaySetup::Opponents(const Replay& replay)
{
    std::vector<PVP_UserData> opponents;
    for (const Replay::Opponent& recorded : replay.opponents) {
        PVP_UserData opponent;
        opponent.CharacterLevel = recorded.heroLevel;
        opponent.ColorID = recorded.colour;
        if (!recorded.hero.empty())
            opponent.CharacterID = recorded.hero;
        opponents.push_back(opponent);
    }
    return opponents;
}
