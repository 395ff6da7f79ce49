#pragma once
#include "engine/core/Component.h"

#include <glm/glm.hpp>

class GameObject;
class SpriteRenderer;

// The building on an active area. Its flag wears the owner's colour (and pattern, with colour-blind
// groups) and springs up whenever the owner changes; neutral towers carry no flag.
class Tower : public Component {
public:
    static constexpr float FlagAnimationTime = 0.5f;
    // Where the flag springs up from, beside the tower, in the flag's local space.
    static constexpr glm::vec3 FlagRisePoint{3.61f, 0.0f, -3.85f};

    GameObject* ObjFlag = nullptr;
    SpriteRenderer* FlagRenderer = nullptr;
    int GroupID = 0;
    RoutineHandle coroutine;
    glm::vec3 StartPosition{0.0f};
    glm::vec3 NeededScale{1.0f};

    void SetGroupID(int groupID);
    Routine ShowFlag(bool show);

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void References(ReferenceVisitor& v) override
    {
        v.Ref("ObjFlag", ObjFlag);
        v.Ref("FlagRenderer", FlagRenderer);
    }

private:
    void PlaceFlag();
    void ApplyFlagColor();
};
