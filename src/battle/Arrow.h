#pragma once
#include "engine/core/Singletone.h"
#include "engine/render/Color.h"

#include <string>

#include <glm/glm.hpp>

class Area;
class GameObject;
class SpriteRenderer;
class TextLabel;
class Transform;

// The drag arrow from the dragged area to the pointer, with a ring on a valid target area and,
// at its head, what that target will hold when the last wave of the send lands.
class Arrow : public Singletone<Arrow> {
public:
    static constexpr float DegreesPerRadian = 57.29578f;

    GameObject* ArrowHead = nullptr;
    Transform* newLine = nullptr; // pivot at the shaft's start; local y scale is its length
    SpriteRenderer* spriteLine = nullptr;
    SpriteRenderer* spriteArrow = nullptr;
    GameObject* ObjCircleTower = nullptr;
    TextLabel* TextForecast = nullptr;
    glm::vec3 Offset{0.0f}; // y: length kept free at the head end
    glm::vec3 ForecastOffset{0.0f, 0.8f, 0.0f}; // from the head, above the pointer's finger

    void Enable(bool enable);
    void SetPositions(glm::vec3 from, glm::vec3 to, bool isTower, const Area* area);
    // Shows the outlook of sending the whole garrison of `from` to `to`, when the setting asks.
    void ShowForecast(const Area* from, const Area* to);
    // "+7" in green when the target ends ours with 7, "-3" in red when it holds out by 3, "=" grey.
    static void Describe(int owner, int count, std::string& text, Color& color);

    void References(ReferenceVisitor& v) override
    {
        v.Ref("ArrowHead", ArrowHead);
        v.Ref("newLine", newLine);
        v.Ref("spriteLine", spriteLine);
        v.Ref("spriteArrow", spriteArrow);
        v.Ref("ObjCircleTower", ObjCircleTower);
        v.Ref("TextForecast", TextForecast);
    }
};
