#pragma once
#include "engine/core/Component.h"

#include <vector>

#include <glm/vec2.hpp>

class RectTransform;

// A handful of coin or crystal icons that burst out around StartPoint and then fly one after
// another to EndPoint (the balance they land in), changing size on the way. Positions are in
// canvas space, so the icons may sit anywhere above what they fly over.
class AnimFlyCoins : public Component {
public:
    std::vector<RectTransform*> Coins;
    RectTransform* StartPoint = nullptr; // callers may point it elsewhere before starting
    RectTransform* EndPoint = nullptr;
    float TimeFirstStep = 0.2f;
    float DelayFirstStep = 0.05f;
    float TimeSecondStep = 0.5f;
    float DelaySecondStep = 0.15f;
    float AnimRadius = 50.0f;
    glm::vec2 SizeStart{64.0f, 64.0f};
    glm::vec2 SizeEnd{64.0f, 64.0f};

    // Each start runs its own flight; several may run side by side.
    void StartAnim();

    void References(ReferenceVisitor& v) override
    {
        v.Refs("Coins", Coins);
        v.Optional("StartPoint", StartPoint);
        v.Ref("EndPoint", EndPoint);
    }

private:
    Routine AnimCoroutine();
    void MoveIcon(RectTransform* icon, glm::vec2 to, float seconds, bool resize);
};
