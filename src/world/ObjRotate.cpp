/*
 * Advances a rotation angle and a pulse phase by speed times frame time, so the pace does not
 * depend on the frame rate.
 */
#include "world/ObjRotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

#include <cmath>

void ObjRotate::Update()
{
    angle += RotateSpeed * Time::deltaTime();
    transform().localEulerAngles = {0.0f, 0.0f, angle};
    if (!CanvasGroup)
        return;
    alpha += AlphaSpeed * Time::deltaTime();
    // Maps the sine from [-1, 1] to an opacity in [0, 1]; phase 0 gives 0.5.
    CanvasGroup->alpha = (std::sin(alpha) + 1.0f) / 2.0f;
}
