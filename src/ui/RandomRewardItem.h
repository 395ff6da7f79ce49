#pragma once
#include "engine/core/Component.h"
#include "ui/RandomReward.h"

class GameObject;
class RectTransform;

// One cell of the reward wheel.
class RandomRewardItem : public Component {
public:
    RandomReward Reward = RandomReward::Coins100;
    RectTransform* PointAnimFlyStart = nullptr; // where the cell's coins or crystals take off
    GameObject* ObjSelected = nullptr;
    GameObject* ObjClaimed = nullptr;
    bool IsClaimed = false;

    void SetSelected(bool selected);
    void SetClaimed(bool claimed);

    void References(ReferenceVisitor& v) override
    {
        v.Ref("PointAnimFlyStart", PointAnimFlyStart);
        v.Ref("ObjSelected", ObjSelected);
        v.Ref("ObjClaimed", ObjClaimed);
    }
};
