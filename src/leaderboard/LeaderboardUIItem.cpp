/*
 * Writes one ranking entry into its row; the four widget pointers must be set before Setup is
 * called.
 */
#include "leaderboard/LeaderboardUIItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void LeaderboardUIItem::Setup(const std::string& index, const std::string& name, int score, bool isPlayer)
{
    TextIndex->text = index;
    TextName->text = name;
    TextScore->text = std::to_string(score);
    ObjPlyer->SetActive(isPlayer);
}
