#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"

// Rocks an icon about the view axis to draw the eye: cycles of Curve (over curve time 0 to 4)
// times Amplitude degrees, in sets of CyclesCount with a still pause between sets when
// NeedDelay is set, back to back otherwise.
class WiggleEffect : public Component {
public:
    static constexpr float CycleLength = 4.0f; // curve time of one cycle

    float Amplitude = 25.0f;
    float AnimSpeed = 5.0f;
    bool NeedDelay = true;
    int CyclesCount = 3;
    float DelayBetweenCycles = 1.0f;
    bool NeedWiggleOnEnable = false;
    // One swing each way and back by default.
    AnimationCurve Curve{
        {{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}, {3.0f, -1.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f, 0.0f}}};
    bool IsWiggle = false;
    float BaseAngle = 0.0f;

    void Wiggle();
    void StopWiggle();

    void OnEnable() override;
    void OnDisable() override { StopWiggle(); }

private:
    Routine WiggleRoutine();
    void SetAngle(float degrees);

    RoutineHandle routine;
};
