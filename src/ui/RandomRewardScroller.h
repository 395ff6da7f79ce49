#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <vector>

class AnimFlyCoins;
class GameObject;
class RandomRewardItem;
class TextCurrency;

// The reward wheel: five cells drawn from the scene's cells with a highlight running over them.
// A spin slows the highlight along AnimCurve for 24 to 27 steps; the cell it stops on pops, its
// coins or crystals fly to the balance and are credited, and OnEndAct is raised.
// Owners hide their spin controls while a spin runs and spin only while a shown cell is
// unclaimed.
class RandomRewardScroller : public Component {
public:
    static constexpr int VisibleCells = 5;

    std::vector<RandomRewardItem*> Items; // reshuffled each time the wheel is shown
    bool isAnim = false;
    AnimationCurve AnimCurve; // seconds before each step, by the spin's progress 0..1
    AnimFlyCoins* AnimCoins = nullptr;
    AnimFlyCoins* AnimCrystals = nullptr;
    TextCurrency* TextCoins = nullptr;
    TextCurrency* TextCrystals = nullptr;
    GameObject* ObjParticleWin = nullptr;
    Event<> OnEndAct;
    float timer = 0.0f;
    int CurrentActiveItem = 0;

    void Spin();

    void OnEnable() override;
    void Update() override;

    void References(ReferenceVisitor& v) override
    {
        v.Refs("Items", Items);
        v.Ref("AnimCoins", AnimCoins);
        v.Ref("AnimCrystals", AnimCrystals);
        v.Ref("TextCoins", TextCoins);
        v.Ref("TextCrystals", TextCrystals);
        v.Ref("ObjParticleWin", ObjParticleWin);
    }

private:
    Routine ScrollCoroutine();
    Routine ClaimReward(RandomRewardItem* item);
    // Moves the highlight to the next shown, unclaimed cell; stays put when there is none.
    void MoveHighlight();
};
