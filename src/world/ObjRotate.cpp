#include "world/ObjRotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

#include <cmath>

void ObjRotate::Update()
{
    angle += RotateSpeed * Time::deltaTime();
    // The angle is the object's rotation in the world, whatever its parent's.
    Transform& own = transform();
    const float parentAngle = own.parent() ? own.parent()->RotationZ() : 0.0f;
    own.localEulerAngles = {0.0f, 0.0f, angle - parentAngle};
    if (CanvasGroup) {
        alpha += AlphaSpeed * Time::deltaTime();
        CanvasGroup->alpha = (std::sin(alpha) + 1.0f) * 0.5f;
    }
}
