/*
 * Moves the saved score after a match and raises the best score on a win alone, since a loss
 * cannot set a record.
 */
#include "pvp/PVPRating.h"

#include "engine/core/Random.h"
#include "progress/Progress.h"

#include <algorithm>

int PVPRating::ApplyWin()
{
    Progress::Game& game = Progress::game();
    const int gain = Random::Global().Range(WinGainMin, WinGainEnd);
    game.SetUserScore(game.UserScore() + gain);
    game.HighestUserScore = std::max(game.HighestUserScore, game.UserScore());
    return gain;
}

void PVPRating::ApplyLoss()
{
    Progress::Game& game = Progress::game();
    // A score of 3 less the penalty of 5 gives -2, which the max turns into 0.
    game.SetUserScore(std::max(game.UserScore() - LossPenalty, 0));
}
