#pragma once
#include "engine/core/Component.h"
#include "engine/ui/ButtonListeners.h"

class Button;
class ButtonAnimatorController;
class GameObject;
class UIPanelDailyMissions;
class UIPanelDailyMissionsRewardPopup;

// One chest on the points bar: locked until the day's points reach it, then pulsing until it is
// opened, then collected for the rest of the day. A tap on a locked chest shows what it holds.
class UIPanelDailyMissionsChestItem : public Component {
public:
    UIPanelDailyMissions* PanelDailyMissions = nullptr;
    UIPanelDailyMissionsRewardPopup* PanelRewardPopup = nullptr;
    int RewardIndex = 0;
    int Points = 0;
    int Coins = 0;
    int Crystals = 0;
    bool isRewardReady = false;
    bool isRewardCollected = false;
    Button* ButtonInfo = nullptr;
    // The chest icon that carries ButtonInfo: hidden once collected, so a chest pays once a day.
    ButtonAnimatorController* ChestAnim = nullptr;
    GameObject* ObjChestAnim = nullptr; // the glow while it pulses
    GameObject* ObjRewardReady = nullptr;
    GameObject* ObjRewardCollected = nullptr;
    GameObject* ObjRewardChestCollected = nullptr;

    void Setup(int index, int pointsNeed, int pointsHave, int coins, int crystals);
    // Opens the payout of this chest.
    void CollectReward();

    void OnEnable() override;
    void OnDisable() override;

    void References(ReferenceVisitor& v) override
    {
        v.Ref("PanelDailyMissions", PanelDailyMissions);
        v.Ref("PanelRewardPopup", PanelRewardPopup);
        v.Ref("ButtonInfo", ButtonInfo);
        v.Ref("ChestAnim", ChestAnim);
        v.Ref("ObjChestAnim", ObjChestAnim);
        v.Ref("ObjRewardReady", ObjRewardReady);
        v.Ref("ObjRewardCollected", ObjRewardCollected);
        v.Ref("ObjRewardChestCollected", ObjRewardChestCollected);
    }

private:
    void OnButtonInfoClick();

    ButtonListeners listeners{this};
};
