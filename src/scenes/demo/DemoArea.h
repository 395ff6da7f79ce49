#pragma once
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Color.h"

#include <vector>

class PolygonRenderer;
class SpriteRenderer;
class TextLabel;

// A territory of the showcase: a press gives a haptic tap, a click hands it to the next owner
// colour and counts up its label, so world routing is visible at a glance.
class DemoArea : public Component, public PointerDownHandler, public PointerClickHandler {
public:
    PolygonRenderer* Shape = nullptr;
    SpriteRenderer* Flag = nullptr;
    TextLabel* Count = nullptr;
    std::vector<Color> Owners;
    int OwnerIndex = 0;
    int Units = 10;

    void Start() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    void References(ReferenceVisitor& v) override
    {
        v.Ref("Shape", Shape);
        v.Ref("Flag", Flag);
        v.Ref("Count", Count);
    }

private:
    void Show();
};
