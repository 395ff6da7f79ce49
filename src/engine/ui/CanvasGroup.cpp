/*
 * Works out what the groups above an element make of it by walking from the object up to the root.
 * Alphas multiply, so 0.5 inside 0.5 gives 0.25, while one false flag is enough to switch a branch
 * off. Disabled groups are ignored.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace {
template <typename Fn>
void ForEachGroup(const GameObject* object, Fn&& fn)
{
    for (const GameObject* o = object; o; o = o->parent())
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled())
                continue;
            fn(*group);
            // Checked after the call, so a group that ignores its parents still counts itself.
            if (group->ignoreParentGroups)
                return;
        }
}
}

float CanvasGroup::AlphaOf(const GameObject* object)
{
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= std::clamp(g.alpha, 0.0f, 1.0f); });
    return alpha;
}

bool CanvasGroup::InteractableOf(const GameObject* object)
{
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { result = result && g.interactable; });
    return result;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject* object)
{
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { result = result && g.blocksRaycasts; });
    return result;
}
