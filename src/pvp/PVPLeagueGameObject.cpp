/*
 * Switches a stack of league badges to a single league and reports the stack to a reference
 * visitor.
 */
#include "pvp/PVPLeagueGameObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceVisitor.h"

void PVPLeagueGameObject::ShowOnly(const std::vector<PVPLeagueGameObject>& badges, int leagueID)
{
    // An id that matches no entry, such as 0, hides them all.
    for (const PVPLeagueGameObject& badge : badges)
        if (badge.Obj)
            badge.Obj->SetActive(static_cast<int>(badge.League) == leagueID);
}

void PVPLeagueGameObject::References(ReferenceVisitor& v, const std::vector<PVPLeagueGameObject>& badges)
{
    std::vector<GameObject*> objects;
    // Null objects are passed on, not skipped, so the visitor can notice them.
    for (const PVPLeagueGameObject& badge : badges)
        objects.push_back(badge.Obj);
    v.Refs("LeagueBadges", objects);
}
