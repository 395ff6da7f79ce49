/*
 * Shows one chest of the points bar as locked, ready or collected and decides what a tap on it
 * does. Setup works out the state from the points and the saved flags and keeps it in the item; a
 * tap acts on that stored state, so Setup has to run first.
 */
#include "missions/UIPanelDailyMissionsChestItem.h"

#include "common/StaticUtilities.h"
#include "engine/core/GameObject.h"
#include "missions/UIPanelDailyMissions.h"
#include "missions/UIPanelDailyMissionsChestRewardPanel.h"
#include "missions/UIPanelDailyMissionsRewardPopup.h"
#include "progress/Progress.h"
#include "ui/ButtonAnimatorController.h"

void UIPanelDailyMissionsChestItem::Setup(int index, int pointsNeed, int pointsHave, int coins, int crystals)
{
    RewardIndex = index;
    Points = pointsNeed;
    Coins = coins;
    Crystals = crystals;
    // A chest that needs 60 points is locked at 55 and ready at exactly 60.
    isRewardReady = pointsHave >= pointsNeed;
    const std::vector<bool>& flags = Progress::game().CollectedDailyMissionReward;
    // The daily panel draws the chests before it generates the day's list, so the flags can still
    // be missing; an index past their end counts as not collected.
    isRewardCollected = static_cast<std::size_t>(index) < flags.size() && flags[static_cast<std::size_t>(index)];

    const bool pulses = isRewardReady && !isRewardCollected;
    ChestAnim->gameObject->SetActive(!isRewardCollected);
    // Every frame redraws the chest: a running pulse is left alone rather than started again.
    if (pulses && !ChestAnim->IsPulsing())
        ChestAnim->StartAnim(true);
    else if (!pulses && ChestAnim->IsPulsing())
        ChestAnim->StopAnim();
    ObjChestAnim->SetActive(pulses);
    ObjRewardReady->SetActive(pulses);
    ObjRewardCollected->SetActive(isRewardCollected);
    ObjRewardChestCollected->SetActive(isRewardCollected);
}

void UIPanelDailyMissionsChestItem::CollectReward()
{
    PanelDailyMissions->ChestRewardPanel->Setup(RewardIndex, Coins, Crystals);
}

void UIPanelDailyMissionsChestItem::OnEnable()
{
    listeners.Add(ButtonInfo, [this] { OnButtonInfoClick(); });
}

void UIPanelDailyMissionsChestItem::OnDisable() { listeners.RemoveAll(); }

void UIPanelDailyMissionsChestItem::OnButtonInfoClick()
{
    if (isRewardReady) {
        if (!isRewardCollected)
            CollectReward();
        return;
    }
    // A collected chest opens no pop-up, even when the points no longer reach it.
    if (isRewardCollected)
        return;
    // A frame later, so that the tap that opens the pop-up does not close it at once.
    StaticUtilities::TimedActionFrames(this, 1, [this] { PanelRewardPopup->Setup(this, Coins, Crystals); });
}
