#include "engine/ui/CanvasLayout.h"

#include "engine/core/World.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"

void CanvasLayout::Run(World& world)
{
    std::vector<LayoutGroup*> groups = world.FindObjectsOfType<LayoutGroup>();
    // Scene order lists parents before children; nested lists must be sized first.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        if ((*it)->isActiveAndEnabled())
            (*it)->ApplyLayout();
    for (Selectable* s : world.FindObjectsOfType<Selectable>())
        if (s->isActiveAndEnabled())
            s->UpdateVisualState();
}
