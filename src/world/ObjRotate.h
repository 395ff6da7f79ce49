#pragma once
#include "engine/core/Component.h"

class CanvasGroup;

// Spins its object about the view axis and, with a group set, pulses the group's opacity.
class ObjRotate : public Component {
public:
    class CanvasGroup* CanvasGroup = nullptr; // optional
    float RotateSpeed = 0.0f; // degrees per second
    float AlphaSpeed = 0.0f; // radians of the pulse per second
    float angle = 0.0f;
    float alpha = 0.0f;

    void Update() override;

    // Without a group it only spins.
    void References(ReferenceVisitor& v) override { v.Optional("CanvasGroup", CanvasGroup); }
};
