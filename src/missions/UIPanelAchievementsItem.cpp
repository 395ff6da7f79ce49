/*
 * Remembers the record and rung it last drew, so that a click passes exactly that pair to the
 * panel, which does the claiming.
 */
#include "missions/UIPanelAchievementsItem.h"

#include "engine/core/GameObject.h"
#include "missions/UIPanelAchievements.h"

void UIPanelAchievementsItem::Setup(Progress::Game::Achievement& record, const MissionsManager::Mission& rung, bool top)
{
    progressMission = &record;
    settingsMission = &rung;
    isMax = top;
    // Being at the top rung is not enough: until it is claimed, the ladder stays in the active
    // frame.
    const bool finished = isMax && record.Collected;
    ObjMax->SetActive(finished);
    ObjActive->SetActive(!finished);
    Draw(record, rung);
}

void UIPanelAchievementsItem::OnCollectClick()
{
    if (progressMission && settingsMission)
        Controller->OnItemCollect(*progressMission, *settingsMission);
}
