/*
 * Handles a lost campaign level: either back to the menu or the same level again with a stronger
 * start. The retry runs only from the rewarded video's callback, and closing pays nothing.
 */
#include "hud/UIPanelLevelLost.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "engine/core/Time.h"
#include "hud/HUD.h"
#include "progress/Progress.h"
#include "services/AdsManager.h"

void UIPanelLevelLost::Show(int /*reward*/) { UIPanel::Show(); }

void UIPanelLevelLost::OnEnable()
{
    listeners.Add(ButtonClose, [this] { OnButtonCloseClick(); });
    listeners.Add(ButtonRestartBoost, [this] { OnButtonRestartBoostClick(); });
}

void UIPanelLevelLost::OnDisable() { listeners.RemoveAll(); }

void UIPanelLevelLost::OnButtonCloseClick()
{
    HUD::Instance()->Close();
    Hide();
}

void UIPanelLevelLost::OnButtonRestartBoostClick()
{
    AdsManager::Instance()->ShowRewarded([this](bool watched) {
        // A boost is paid for by a finished video only.
        if (watched)
            RestartWithBoost();
    });
}

void UIPanelLevelLost::RestartWithBoost()
{
    Progress::game().AdsWatchedTotal += 1;
    // The new attempt must not inherit the speed of the battle before it.
    Time::SetTimeScale(1.0f);
    Hide();
    GameplayManager* gameplay = GameplayManager::Instance();
    // Init has to come before the boost, so that setting up the level cannot overwrite the raised
    // count.
    gameplay->Init(GameplayManager::IS_SINGLE_PLAYER);
    for (Area* area : gameplay->Areas)
        if (area->GroupID == 1) {
            // Only the first area of group 1 is raised: a usual start of 10 becomes 20.
            area->UnitsCount = BoostFactor * gameplay->Roster.GetCountsAtStart(area);
            break;
        }
}
