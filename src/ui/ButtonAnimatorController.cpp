/*
 * Scales a button as a multiple of basicScale, the scale it had when enabled. Pointer handlers set
 * a fixed factor and lower flag, which pauses the pulse without ending its routine; leaving or
 * releasing raises it again. The beat itself is read from a clock kept as a service of the world,
 * so buttons that start at different moments still show the same phase.
 */
#include "ui/ButtonAnimatorController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "progress/Progress.h"

#include <limits>
#include <memory>

namespace {

// The one clock of every pulsing button of a world: the first of them to update in a frame
// moves it on.
struct PulseClock {
    float timer = 0.0f;
    // No real frame has this number, so the first update is sure to advance the clock.
    std::uint64_t advancedInFrame = std::numeric_limits<std::uint64_t>::max();

    static PulseClock& Of(World& world)
    {
        if (PulseClock* clock = world.Service<PulseClock>())
            return *clock;
        return world.SetService(std::make_unique<PulseClock>());
    }
};

} // namespace

void ButtonAnimatorController::SetAnim()
{
    // A held handle means a routine is already running; a second one would write the same scale.
    if (isAnimation && !pulse && !Progress::settings().IsReduceMotion)
        pulse = StartRoutine(PulseRoutine());
}

void ButtonAnimatorController::StartAnim(bool start)
{
    if (!start) {
        StopAnim();
        return;
    }
    isAnimation = true;
    SetAnim();
}

void ButtonAnimatorController::StopAnim()
{
    if (pulse)
        StopRoutine(pulse);
    pulse = {};
    Rest();
}

void ButtonAnimatorController::OnEnable()
{
    // Rest in OnDisable has put the scale back, so a pressed or half-beaten size is not taken as
    // the new base.
    basicScale = transform().localScale;
    flag = true;
    SetAnim();
}

void ButtonAnimatorController::OnDisable()
{
    // Deactivation has stopped the routine already.
    pulse = {};
    Rest();
}

void ButtonAnimatorController::Update()
{
    if (!isAnimation)
        return;
    PulseClock& clock = PulseClock::Of(world());
    if (clock.advancedInFrame == Time::frameCount())
        return;
    clock.advancedInFrame = Time::frameCount();
    clock.timer += Time::deltaTime();
    // Restarts from zero and drops the excess: 0.99 + 0.02 gives 0, not 0.01. The curve is thus
    // read from 0 up to just below 1.
    if (clock.timer >= 1.0f)
        clock.timer = 0.0f;
}

Routine ButtonAnimatorController::PulseRoutine()
{
    while (true) {
        for (float elapsed = 0.0f; elapsed < timeAnimation && flag; elapsed += Time::deltaTime()) {
            transform().localScale = basicScale * Curve.Evaluate(PulseClock::Of(world()).timer);
            co_await NextFrame{};
        }
        // Also the only suspension while flag is down: the inner loop is then skipped, and without
        // this wait the outer one would spin forever.
        co_await Seconds{0.1f};
    }
}

void ButtonAnimatorController::Rest() { transform().localScale = basicScale; }

void ButtonAnimatorController::PausePulse(float scaleCoof)
{
    if (isAnimation)
        flag = false;
    transform().localScale = basicScale * scaleCoof;
}

void ButtonAnimatorController::OnPointerEnter(const PointerEvent& /*event*/)
{
    const Selectable* button = gameObject->GetComponent<Selectable>();
    if (button && button->interactable)
        PausePulse(scaleCoofOver);
}

void ButtonAnimatorController::OnPointerExit(const PointerEvent& /*event*/) { OnPointerUp({}); }

void ButtonAnimatorController::OnPointerDown(const PointerEvent& /*event*/) { PausePulse(scaleCoofClick); }

void ButtonAnimatorController::OnPointerUp(const PointerEvent& /*event*/)
{
    flag = true;
    Rest();
}
