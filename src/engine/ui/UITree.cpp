/*
 * Flattens the scene into a draw list: Elements picks and sorts the outermost canvases, and
 * Collect walks each depth-first, adding an object's graphics before its children's so that
 * children land on top.
 */
#include "engine/ui/UITree.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

// clip is passed by value, so a mask narrows it for this object and its descendants but not for
// siblings.
void Collect(GameObject& object, Canvas& canvas, std::optional<Rect> clip, std::vector<UITree::Element>& out)
{
    if (!object.activeSelf())
        return;
    if (RectMask* mask = object.GetComponent<RectMask>(); mask && mask->isActiveAndEnabled())
        if (auto* rt = object.GetComponent<RectTransform>()) {
            const Rect bounds = rt->CanvasBounds();
            clip = clip ? clip->Intersect(bounds) : bounds;
        }
    for (Graphic* g : object.GetComponents<Graphic>())
        if (g->isActiveAndEnabled())
            out.push_back({g, &canvas, clip});
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Collect(*object.Child(i), canvas, clip, out);
}

}

std::vector<UITree::Element> UITree::Elements(World& world)
{
    std::vector<Canvas*> canvases;
    // A canvas inside another is skipped because Collect reaches its graphics through the outer
    // one; listing it too would draw them twice.
    for (Canvas* c : world.FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() &&
            !(c->gameObject->parent() && c->gameObject->parent()->GetComponentInParent<Canvas>()))
            canvases.push_back(c);
    // Stable, so canvases of equal sortingOrder keep the order in which they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Element> out;
    for (Canvas* canvas : canvases)
        Collect(*canvas->gameObject, *canvas, std::nullopt, out);
    return out;
}
