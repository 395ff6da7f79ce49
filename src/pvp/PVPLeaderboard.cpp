/*
 * Fills the league table when its panel is enabled. SetupLeaderboard either keeps the rows it made
 * earlier or promotes the player if due, works out a place from the rating and invents the
 * neighbours. Promotion comes first because the bounds, badge and name all depend on the league id
 * it may change. isGenerated and prevScore carry the decision from one opening to the next.
 */
#include "pvp/PVPLeaderboard.h"

#include "common/StaticUtilities.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "missions/MissionsManager.h"
#include "progress/Progress.h"
#include "pvp/PVPLeaderboardItem.h"
#include "pvp/PVPLeagueStanding.h"
#include "pvp/PVPManager.h"
#include "pvp/PVPPanelNewLeague.h"

#include <algorithm>

namespace {

constexpr int CountryCount = 19;
constexpr int LastPromotableLeague = static_cast<int>(PVPLeague::Diamond1);

// Turns a league id into its band, stored at id - 1; ids below 1 get the first band and ids above
// 13 the last.
const PVPLeagueData& LeagueOf(int leagueID)
{
    const int last = static_cast<int>(PVPManager::Leagues.size()) - 1;
    return PVPManager::Leagues[std::clamp(leagueID - 1, 0, last)];
}

}

void PVPLeaderboard::OnEnable()
{
    // Added on each enable and removed in OnDisable, so reopening the panel does not stack
    // handlers.
    listeners.Add(ButtonClose, [this] { Hide(); });
    SetupLeaderboard();
}

void PVPLeaderboard::SetupLeaderboard()
{
    Progress::Game& game = Progress::game();
    // With the rating unchanged the invented rows stay as they were; redrawing them would swap the
    // neighbours at each opening.
    if (isGenerated && game.UserScore() == prevScore) {
        PatchPlayerName();
        return;
    }
    Promote();

    const PVPLeagueData& league = LeagueOf(game.PVPLeagueID);
    if (TextLeagueProgress)
        TextLeagueProgress->text =
            "Get " + std::to_string(league.ScoreMaximum) + " rating to get the reward and move to the next league!";
    PVPLeagueGameObject::ShowOnly(LeagueBadges, game.PVPLeagueID);
    if (TextLeagueName)
        TextLeagueName->text = "League " + PVPManager::GetLeagueName(game.PVPLeagueID);

    // The maximum already belongs to the next league, so Bronze 3 spans 0 to 499. A rating of 250
    // gives place 150 and rows 147 to 152.
    const PVPLeagueStanding standing(league.ScoreMinimum, league.ScoreMaximum - 1);
    const int place = standing.PlaceOf(game.UserScore());
    const int first = PVPLeagueStanding::FirstPlaceShown(place);
    Random& random = Random::Global();
    for (int row = 0; row < PVPLeagueStanding::RowsShown && row < static_cast<int>(Items.size()); ++row) {
        const int shown = first + row;
        if (shown == place) {
            // The country passed here does not show, because Setup hides the flag on the player's
            // row.
            Items[row]->Setup(place, game.UserName, game.UserScore(), true, static_cast<int>(Country::Ukraine));
            continue;
        }
        // The country is drawn before the name, so a seeded run shows the same table.
        const int score = standing.ScoreAtPlace(shown);
        const int country = random.Range(0, CountryCount);
        const std::string name = StaticUtilities::RandomElement(PVPManager::Nicknames);
        Items[row]->Setup(shown, name, score, false, country);
    }
    isGenerated = true;
    prevScore = game.UserScore();
}

// Moves up at most one league per rebuild. A rating of 500 in Bronze 3 leads to Bronze 2, whose
// band starts at 500, so the player enters at place 300. Grand Master is past the last promotable
// id and stays.
void PVPLeaderboard::Promote()
{
    Progress::Game& game = Progress::game();
    if (game.UserScore() < LeagueOf(game.PVPLeagueID).ScoreMaximum || game.PVPLeagueID > LastPromotableLeague)
        return;
    game.PVPLeagueID += 1;
    MissionsManager::Instance()->SubmitMission(MissionType::WinLeague, 1);
    if (PanelNewLeague)
        PanelNewLeague->Setup(game.PVPLeagueID);
}

void PVPLeaderboard::PatchPlayerName()
{
    if (!NAME_CHANGED)
        return;
    // The player's row is recognised by its active highlight, which Setup turns on for that row
    // alone.
    for (PVPLeaderboardItem* item : Items)
        if (item->ObjPlayer && item->ObjPlayer->activeSelf() && item->TextName)
            item->TextName->text = Progress::game().UserName;
    NAME_CHANGED = false;
}
