#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

#include <glm/vec3.hpp>

// Makes a button answer the pointer (a little larger under it, smaller while pressed) and, while
// isAnimation is set, pulse along Curve. All pulsing buttons of a world share one clock, so they
// beat together.
class ButtonAnimatorController : public Component,
                                 public PointerEnterHandler,
                                 public PointerExitHandler,
                                 public PointerDownHandler,
                                 public PointerUpHandler {
public:
    float scaleCoofOver = 1.05f;
    float scaleCoofClick = 0.95f;
    float timeAnimation = 1.0f;
    bool isAnimation = false;
    bool flag = true; // pulsing allowed now: not while hovered or pressed
    AnimationCurve Curve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);

    // Starts the pulse when isAnimation is set.
    void SetAnim();
    void StartAnim(bool start);
    void StopAnim();
    bool IsPulsing() const { return static_cast<bool>(pulse); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Routine PulseRoutine();
    void Rest();
    void PausePulse(float scaleCoof);

    glm::vec3 basicScale{1.0f};
    RoutineHandle pulse;
};
