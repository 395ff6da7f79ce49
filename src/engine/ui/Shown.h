#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Shows or hides a screen element that a scene may leave out (a null reference is skipped).
inline void SetShown(GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

inline void SetShown(Component* component, bool shown)
{
    if (component)
        component->gameObject->SetActive(shown);
}
