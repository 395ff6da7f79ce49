#pragma once
#include "engine/core/Singletone.h"

#include <glm/glm.hpp>

class Area;
class GameObject;
class SpriteRenderer;
class Transform;

// The drag arrow from the dragged area to the pointer, with a ring on a valid target area.
class Arrow : public Singletone<Arrow> {
public:
    static constexpr float DegreesPerRadian = 57.29578f;

    GameObject* ArrowHead = nullptr;
    Transform* newLine = nullptr; // pivot at the shaft's start; local y scale is its length
    SpriteRenderer* spriteLine = nullptr;
    SpriteRenderer* spriteArrow = nullptr;
    GameObject* ObjCircleTower = nullptr;
    glm::vec3 Offset{0.0f}; // y: length kept free at the head end

    void Enable(bool enable);
    void SetPositions(glm::vec3 from, glm::vec3 to, bool isTower, const Area* area);

    void References(ReferenceVisitor& v) override
    {
        v.Ref("ArrowHead", ArrowHead);
        v.Ref("newLine", newLine);
        v.Ref("spriteLine", spriteLine);
        v.Ref("spriteArrow", spriteArrow);
        v.Ref("ObjCircleTower", ObjCircleTower);
    }
};
