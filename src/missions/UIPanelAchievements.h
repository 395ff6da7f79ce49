#pragma once
#include "engine/ui/ButtonListeners.h"
#include "engine/ui/UIPanel.h"
#include "missions/MissionsManager.h"
#include "progress/MissionType.h"
#include "progress/Progress.h"

#include <vector>

class Button;
class UIPanelAchievementsItem;

// The achievements panel: one row per ladder with its current rung, redrawn every frame while
// shown.
class UIPanelAchievements : public UIPanel {
public:
    // The order in which the ladders are shown, one per type.
    static const std::vector<MissionType> possibleMissions;

    std::vector<UIPanelAchievementsItem*> Achievements;
    Button* ButtonClose = nullptr;

    // Some ladder's current rung is reached and not yet claimed.
    static bool CheckAnyAchievementCompletion();

    void Setup();
    // Claims the rung: 5 crystals and the next rung, or the ladder finished at its top.
    void OnItemCollect(Progress::Game::Achievement& record, const MissionsManager::Mission& rung);
    void OnButtonCloseClick() { Hide(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void References(ReferenceVisitor& v) override
    {
        v.Refs("Achievements", Achievements);
        v.Ref("ButtonClose", ButtonClose);
    }

private:
    ButtonListeners listeners{this};
};
