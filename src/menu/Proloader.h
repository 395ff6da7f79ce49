#pragma once
#include "engine/core/Component.h"

class Text;

// Loading dots: ".", "..", "...", then "." again, one step every timeDelay seconds while the
// object is active.
class Proloader : public Component {
public:
    static constexpr int MaxDots = 3;

    Text* textLoading = nullptr;
    float timeDelay = 0.3f;

    void OnEnable() override;

    void References(ReferenceVisitor& v) override { v.Ref("textLoading", textLoading); }

private:
    Routine Animate();
};
