#pragma once
#include "missions/UIMissionRow.h"

class GameObject;
class UIPanelAchievements;

// One achievement ladder at its current rung; a finished ladder shows its top rung in the
// finished frame.
class UIPanelAchievementsItem : public UIMissionRow {
public:
    UIPanelAchievements* Controller = nullptr;
    GameObject* ObjActive = nullptr;
    GameObject* ObjMax = nullptr;
    Progress::Game::Achievement* progressMission = nullptr;
    const MissionsManager::Mission* settingsMission = nullptr;
    bool isMax = false;

    void Setup(Progress::Game::Achievement& record, const MissionsManager::Mission& rung, bool top);

    void References(ReferenceVisitor& v) override
    {
        UIMissionRow::References(v);
        v.Ref("Controller", Controller);
        v.Ref("ObjActive", ObjActive);
        v.Ref("ObjMax", ObjMax);
    }

protected:
    void OnCollectClick() override;
};
