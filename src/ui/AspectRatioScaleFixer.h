#pragma once
#include "engine/core/Component.h"
#include "ui/ScreenShape.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class RectTransform;

// Gives an element the position, scale or anchored position meant for the screen's shape
// class (tall phone, usual phone, tablet), once, when it first starts.
class AspectRatioScaleFixer : public Component {
public:
    RectTransform* Rect = nullptr; // for the anchored position
    bool NeedChangePosition = false;
    bool NeedChangeSize = false;
    bool NeedChangeAnchoredPosition = false;
    glm::vec3 LocalPositionNormal{0.0f};
    glm::vec3 LocalPositionIPad{0.0f};
    glm::vec3 LocalPositionIPhoneX{0.0f};
    glm::vec3 RectSizeNormal{1.0f};
    glm::vec3 RectSizeIPad{1.0f};
    glm::vec3 RectSizeIPhoneX{1.0f};
    glm::vec2 AnchoredPositionNormal{0.0f};
    glm::vec2 AnchoredPositionIPad{0.0f};
    glm::vec2 AnchoredPositionIPhoneX{0.0f};

    // The scene fills the fields after the component is made, so it acts on its first start.
    void Start() override;

    void References(ReferenceVisitor& v) override { v.Ref("Rect", Rect); }

private:
    template <typename T>
    static const T& For(ScreenClass shape, const T& normal, const T& iPad, const T& iPhoneX);
};
