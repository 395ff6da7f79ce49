#pragma once
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

class RectTransform;

// Moves an element out of the way of a notch on the long phones (height over width from 2.1 to
// 2.2): by vectorIphone from where the layout put it there, by vectorOther elsewhere.
class IphoneXFixer : public Component {
public:
    static constexpr float NotchRatioMin = 2.1f;
    static constexpr float NotchRatioMax = 2.2f;

    RectTransform* Rect = nullptr;
    glm::vec2 vectorIphone{0.0f};
    glm::vec2 vectorOther{0.0f};

    static bool HasNotch(float heightOverWidth);
    void OnEnable() override;

    void References(ReferenceVisitor& v) override { v.Ref("Rect", Rect); }

private:
    glm::vec2 laidOut{0.0f};
    bool laidOutKnown = false;
};
