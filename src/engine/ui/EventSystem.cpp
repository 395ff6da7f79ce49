/*
 * Routes pointer and keyboard input to handlers on UI objects. Press finds the topmost element and
 * records who takes the press and who takes a drag; Drag and Release then work from those records,
 * wherever the pointer has moved. Raw object pointers are kept between events, so Alive is asked
 * before a kept object is used. Selection decides who receives keys, and keys the selected object
 * does not take go to the focus.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/World.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/SceneObjects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/KeyboardHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SelectHandler.h"
#include "engine/ui/UITree.h"

#include <algorithm>
#include <glm/geometric.hpp>

EventSystem& EventSystem::Of(World& world) { return world.SystemOrAdd<EventSystem>(); }

bool EventSystem::Alive(GameObject* object) const
{
    // Membership in the world is checked first, because a kept pointer may belong to an object
    // that is gone and must not be followed until then.
    return object && SceneObjects::Contains(world, object) && object->activeInHierarchy();
}

GameObject* EventSystem::Raycast(glm::vec2 screen) const
{
    // Hits are tested against final positions, even right after a change of the UI.
    CanvasLayout::Run(world);
    const std::vector<UITree::Element> elements = UITree::Elements(world);
    // Backwards through the drawing order, so what was drawn last, on top, is hit first.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const Graphic& g = *it->graphic;
        if (!g.raycastTarget || !CanvasGroup::BlocksRaycastsOf(g.gameObject))
            continue;
        const glm::vec2 p = it->canvas->ScreenToCanvas(screen);
        // The part of an element hidden by its clip cannot be hit.
        if (it->clip && !it->clip->Contains(p))
            continue;
        if (g.rectTransform().ContainsCanvasPoint(p))
            return g.gameObject;
    }
    return nullptr;
}

void EventSystem::SetSelected(GameObject* object)
{
    if (object == selectedObject)
        return;
    GameObject* previous = selectedObject;
    // Changed before the callbacks run, so a handler that asks for the selection sees the new one.
    selectedObject = object;
    if (Alive(previous))
        SceneObjects::Send<SelectHandler>(previous, [](SelectHandler& h) { h.OnDeselect(); });
    SceneObjects::Send<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

void EventSystem::BeginPress(GameObject* hit, const PointerEvent& event)
{
    // An object that takes the press down is preferred; one that only takes clicks is the
    // fallback, so that Release has a target to click.
    pressTarget = SceneObjects::FindHandler<PointerDownHandler>(hit);
    if (!pressTarget)
        pressTarget = SceneObjects::FindHandler<PointerClickHandler>(hit);
    dragTarget = SceneObjects::FindHandler<DragHandler>(hit);
    dragging = false;
    eligibleForClick = true;
    // A hit without a select handler clears the selection.
    SetSelected(SceneObjects::FindHandler<SelectHandler>(hit));
    if (Alive(pressTarget))
        SceneObjects::Send<PointerDownHandler>(pressTarget, [&](PointerDownHandler& h) { h.OnPointerDown(event); });
}

bool EventSystem::Press(const PointerEvent& event)
{
    focus.Hide();
    GameObject* hit = Raycast(event.position);
    if (!hit) {
        SetSelected(nullptr);
        // Forgets the previous targets, so the Drag and Release that follow do nothing.
        pressTarget = dragTarget = nullptr;
        return false;
    }
    BeginPress(hit, event);
    return true;
}

void EventSystem::Drag(const PointerEvent& event)
{
    if (!Alive(dragTarget))
        return;
    if (!dragging) {
        // Measured from where the press began, so slow movement adds up. The event that crosses
        // the threshold sends both OnBeginDrag and OnDrag.
        if (glm::distance(event.position, event.pressPosition) < DragThreshold)
            return;
        dragging = true;
        SceneObjects::Send<DragHandler>(dragTarget, [&](DragHandler& h) { h.OnBeginDrag(event); });
        // A drag of a list takes the press from the row under the finger: no click follows.
        if (pressTarget != dragTarget) {
            // The press is ended with an up call here, since Release will no longer know the
            // target. When one object takes both press and drag, it keeps the press and can still
            // be clicked.
            if (Alive(pressTarget))
                SceneObjects::Send<PointerUpHandler>(pressTarget, [&](PointerUpHandler& h) { h.OnPointerUp(event); });
            pressTarget = nullptr;
            eligibleForClick = false;
        }
    }
    SceneObjects::Send<DragHandler>(dragTarget, [&](DragHandler& h) { h.OnDrag(event); });
}

void EventSystem::Release(const PointerEvent& event)
{
    GameObject* target = pressTarget;
    GameObject* drag = dragging ? dragTarget : nullptr;
    // Cleared before any handler runs, so a handler that starts something new does not meet the
    // old press.
    pressTarget = dragTarget = nullptr;
    dragging = false;
    if (Alive(target)) {
        SceneObjects::Send<PointerUpHandler>(target, [&](PointerUpHandler& h) { h.OnPointerUp(event); });
        // Looks again after the up call, which may have moved or hidden things.
        GameObject* over = Raycast(event.position);
        // The click handler under the release point must be the pressed object itself, so sliding
        // off a button before letting go cancels the click.
        if (eligibleForClick && over && SceneObjects::FindHandler<PointerClickHandler>(over) == target)
            SceneObjects::Send<PointerClickHandler>(target, [&](PointerClickHandler& h) { h.OnPointerClick(event); });
    }
    // Ends the drag even when the press was taken away, and after any click.
    if (Alive(drag))
        SceneObjects::Send<DragHandler>(drag, [&](DragHandler& h) { h.OnEndDrag(event); });
}

bool EventSystem::Scroll(const PointerEvent& event)
{
    GameObject* hit = Raycast(event.position);
    if (GameObject* target = SceneObjects::FindHandler<ScrollHandler>(hit))
        SceneObjects::Send<ScrollHandler>(target, [&](ScrollHandler& h) { h.OnScroll(event); });
    // True for any element under the pointer, even if nothing there scrolls.
    return hit != nullptr;
}

void EventSystem::UpdateHover(const PointerEvent& event)
{
    // The hit object and all its parents count as hovered. Moving from one child of a panel to
    // another sends an exit to the first and an enter to the second, while the panel hears
    // nothing. With no hit the chain is empty and everything is left.
    std::vector<GameObject*> chain;
    for (GameObject* o = Raycast(event.position); o; o = o->parent())
        chain.push_back(o);
    for (GameObject* old : hoverChain)
        if (std::find(chain.begin(), chain.end(), old) == chain.end() && Alive(old))
            SceneObjects::Send<PointerExitHandler>(old, [&](PointerExitHandler& h) { h.OnPointerExit(event); });
    for (GameObject* now : chain)
        if (std::find(hoverChain.begin(), hoverChain.end(), now) == hoverChain.end())
            SceneObjects::Send<PointerEnterHandler>(now, [&](PointerEnterHandler& h) { h.OnPointerEnter(event); });
    hoverChain = std::move(chain);
}

bool EventSystem::KeyDown(KeyCode key, bool repeat)
{
    // A selected object that handles the keyboard takes every key, so the focus does not move
    // while someone types. Repeats reach it like first presses.
    if (Alive(selectedObject) && SceneObjects::HasHandler<KeyboardHandler>(*selectedObject)) {
        SceneObjects::Send<KeyboardHandler>(selectedObject, [key](KeyboardHandler& h) { h.OnKeyDown(key); });
        return false;
    }
    return focus.KeyDown(key, repeat);
}

void EventSystem::TextInput(const std::string& utf8)
{
    if (Alive(selectedObject))
        SceneObjects::Send<KeyboardHandler>(selectedObject, [&](KeyboardHandler& h) { h.OnTextInput(utf8); });
}

// Presses and releases a target directly, without a raycast, so an element covering it does not
// matter. The recorded press and drag are left alone.
bool EventSystem::Tap(GameObject* target, const PointerEvent& pointer)
{
    if (!Alive(target))
        return false;
    PointerEvent event = pointer;
    auto* rt = target->GetComponent<RectTransform>();
    auto* canvas = target->GetComponentInParent<Canvas>();
    if (rt && canvas) {
        const glm::vec2 at = canvas->CanvasToScreen(rt->CanvasBounds().center());
        // The event is moved to the target's centre and its delta grows by the same step: from
        // (100, 200) to (300, 260) adds (200, 60).
        event.delta += at - event.position;
        event.position = at;
    }
    event.pressPosition = event.position;
    // The same choice of receivers as a real press and release over the target.
    GameObject* press = SceneObjects::FindHandler<PointerDownHandler>(target);
    if (!press)
        press = SceneObjects::FindHandler<PointerClickHandler>(target);
    // Leaves before the selection changes when nothing would take the tap.
    if (!press)
        return false;
    SetSelected(SceneObjects::FindHandler<SelectHandler>(target));
    SceneObjects::Send<PointerDownHandler>(press, [&](PointerDownHandler& h) { h.OnPointerDown(event); });
    // Each call may destroy or hide the object, so it is checked again before the next.
    if (Alive(press))
        SceneObjects::Send<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(event); });
    if (Alive(press) && SceneObjects::FindHandler<PointerClickHandler>(target) == press)
        SceneObjects::Send<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(event); });
    return true;
}
