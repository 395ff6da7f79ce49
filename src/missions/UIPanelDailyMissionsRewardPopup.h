#pragma once
#include "engine/core/Component.h"

class Text;
class UIPanelDailyMissionsChestItem;

// What a locked chest holds, shown above it until the next press anywhere.
class UIPanelDailyMissionsRewardPopup : public Component {
public:
    Text* TextCoins = nullptr;
    Text* TextCrystals = nullptr;

    void Setup(const UIPanelDailyMissionsChestItem* chest, int coins, int crystals);

    void Update() override;

    void References(ReferenceVisitor& v) override
    {
        v.Ref("TextCoins", TextCoins);
        v.Ref("TextCrystals", TextCrystals);
    }
};
