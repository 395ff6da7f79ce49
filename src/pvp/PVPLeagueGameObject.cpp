/*
 * Switches a set of badge objects so only entries matching the league id stay active; with no
 * match, all are hidden.
 */
#include "pvp/PVPLeagueGameObject.h"

#include "engine/core/GameObject.h"

void PVPLeagueGameObject::ShowOnly(const std::vector<PVPLeagueGameObject>& badges, int leagueID)
{
    for (const PVPLeagueGameObject& badge : badges)
        if (badge.Obj)
            badge.Obj->SetActive(static_cast<int>(badge.League) == leagueID);
}
