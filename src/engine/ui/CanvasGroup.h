#pragma once
#include "engine/core/Component.h"

class GameObject;

// Settings for a whole branch of the UI: its alpha multiplies into every element below it
// (groups nest), and it can make the branch non-interactable or let the pointer through.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the groups from the object up to the canvas make of it.
    static float AlphaOf(const GameObject* object);
    static bool InteractableOf(const GameObject* object);
    static bool BlocksRaycastsOf(const GameObject* object);
};
