/*
 * Writes one table row. Rows are reused for different places and players, so Setup sets every part
 * in both directions, shown or hidden, and nothing is left over from the previous fill.
 */
#include "pvp/PVPLeaderboardItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pvp/PVPManager.h"

void PVPLeaderboardItem::Setup(int place, const std::string& name, int score, bool isPlayer, int country)
{
    SetShown(ObjPlace1, place == 1);
    SetShown(ObjPlace2, place == 2);
    SetShown(ObjPlace3, place == 3);
    SetShown(TextPlace, place > 3);
    if (TextPlace)
        TextPlace->text = std::to_string(place);
    if (TextName)
        TextName->text = name;
    if (TextScore)
        TextScore->text = std::to_string(score);
    SetShown(ObjPlayer, isPlayer);
    // The sprite is null when no flag is listed for the country; the player's row gets one too but
    // keeps it hidden.
    if (ImageFlag)
        ImageFlag->sprite = PVPManager::Instance()->FlagOf(static_cast<Country>(country));
    SetShown(ImageFlag, !isPlayer);
}
