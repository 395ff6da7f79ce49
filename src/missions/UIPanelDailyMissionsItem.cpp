/*
 * Remembers the record and row it last drew and hands them to the panel on a click. The panel
 * checks readiness and marks the record collected.
 */
#include "missions/UIPanelDailyMissionsItem.h"

#include "missions/UIPanelDailyMissions.h"

void UIPanelDailyMissionsItem::Setup(Progress::Game::Mission& record, const MissionsManager::Mission& row)
{
    // Points into the day's list, so the row must be set up again whenever that list is rebuilt.
    progressMission = &record;
    settingsMission = &row;
    Draw(record, row);
}

void UIPanelDailyMissionsItem::OnCollectClick()
{
    if (progressMission && settingsMission)
        Controller->OnItemCollect(*progressMission, *settingsMission);
}
