#pragma once
#include "missions/UIMissionRow.h"

class UIPanelDailyMissions;

// One of the day's missions: collecting it adds its points to the chest bar.
class UIPanelDailyMissionsItem : public UIMissionRow {
public:
    UIPanelDailyMissions* Controller = nullptr;
    Progress::Game::Mission* progressMission = nullptr;
    const MissionsManager::Mission* settingsMission = nullptr;

    void Setup(Progress::Game::Mission& record, const MissionsManager::Mission& row);

    void References(ReferenceVisitor& v) override
    {
        UIMissionRow::References(v);
        v.Ref("Controller", Controller);
    }

protected:
    void OnCollectClick() override;
};
