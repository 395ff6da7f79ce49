/*
 * Attaches and tunes the components that give buttons and icons their motion. Pulse builds on
 * Press, so a beating button answers the pointer too. Each call adds a new component, so call it
 * once per object.
 */
#include "ui/ButtonEffects.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/ButtonAnimatorController.h"
#include "ui/WiggleEffect.h"

namespace {

constexpr float PulseScale = 1.06f;
constexpr float WiggleDegrees = 12.0f;

}

namespace ButtonEffects {

ButtonAnimatorController* Press(Button* button) { return button->gameObject->AddComponent<ButtonAnimatorController>(); }

ButtonAnimatorController* Pulse(Button* button)
{
    ButtonAnimatorController* animator = Press(button);
    animator->Curve = AnimationCurve::EaseInOut(0.0f, 1.0f, 0.5f, PulseScale);
    // Closes the beat where it began: 1 at time 0, 1.06 at 0.5 and 1 again at 1, so the clock's
    // restart causes no jump in size.
    animator->Curve.AddKey({1.0f, 1.0f, 0.0f, 0.0f});
    animator->isAnimation = true;
    // A hidden button starts beating when it is shown.
    if (button->gameObject->activeInHierarchy())
        animator->SetAnim();
    return animator;
}

WiggleEffect* Wiggle(Component* icon)
{
    auto* wiggle = icon->gameObject->AddComponent<WiggleEffect>();
    wiggle->Amplitude = WiggleDegrees;
    wiggle->NeedWiggleOnEnable = true;
    wiggle->Wiggle();
    return wiggle;
}

}
