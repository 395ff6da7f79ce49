/*
 * Swings an object by running a coroutine that writes its z angle each frame. OnEnable() remembers
 * the resting angle, and StopWiggle() ends the coroutine and restores it.
 */
#include "ui/WiggleEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "progress/Progress.h"

void WiggleEffect::OnEnable()
{
    BaseAngle = transform().localEulerAngles.z;
    IsWiggle = false;
    routine = {};
    if (NeedWiggleOnEnable)
        Wiggle();
}

void WiggleEffect::Wiggle()
{
    // A running routine blocks a second one, which would write the same angle.
    if (routine || !gameObject->activeInHierarchy() || Progress::settings().IsReduceMotion)
        return;
    IsWiggle = true;
    routine = StartRoutine(WiggleRoutine());
}

void WiggleEffect::StopWiggle()
{
    if (routine)
        StopRoutine(routine);
    routine = {};
    IsWiggle = false;
    SetAngle(BaseAngle);
}

Routine WiggleEffect::WiggleRoutine()
{
    while (true) {
        const int cycles = NeedDelay ? CyclesCount : 1;
        for (int cycle = 0; cycle < cycles; ++cycle) {
            // A cycle ends at the first frame that starts past the end of the curve.
            for (float t = 0.0f; t <= CycleLength;) {
                // Curve time, not seconds: at AnimSpeed 5 a cycle of 4 takes about 0.8 s. The
                // default curve peaks at 25 degrees when t is 1.
                t += Time::deltaTime() * AnimSpeed;
                SetAngle(Curve.Evaluate(t) * Amplitude);
                co_await NextFrame{};
            }
        }
        if (NeedDelay) {
            SetAngle(0.0f);
            co_await Seconds{DelayBetweenCycles};
        }
    }
}

void WiggleEffect::SetAngle(float degrees) { transform().localEulerAngles.z = degrees; }
