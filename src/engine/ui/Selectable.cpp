/*
 * Records pointer state in two flags and turns them into tints only when UpdateVisualState() runs;
 * the pointer events themselves change no colour. Whether the element is usable is worked out
 * afresh at each query, so a change in a CanvasGroup needs no message here.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableOf(gameObject); }

Graphic* Selectable::Target() const { return targetGraphic ? targetGraphic : gameObject->GetComponent<Graphic>(); }

void Selectable::FadeContent(float alpha)
{
    if (alpha == contentAlpha)
        return;
    contentAlpha = alpha;
    const Graphic* target = Target();
    // Graphics under a nested Selectable are left to that one, and the target is left out because
    // it gets the full state colour.
    for (Graphic* graphic : gameObject->GetComponentsInChildren<Graphic>(true))
        if (graphic != target && graphic->gameObject->GetComponentInParent<Selectable>() == this)
            graphic->SetStateTint(Color(1.0f, 1.0f, 1.0f, alpha));
}

void Selectable::UpdateVisualState()
{
    FadeContent(IsInteractable() ? 1.0f : colors.disabledColor.a);
    Graphic* target = Target();
    if (!target)
        return;
    // The order sets precedence: disabled beats pressed, and pressed beats hovered.
    if (!IsInteractable())
        target->SetStateTint(colors.disabledColor);
    else if (pressed)
        target->SetStateTint(colors.pressedColor);
    else if (hovered)
        target->SetStateTint(colors.highlightedColor);
    else
        target->SetStateTint(colors.normalColor);
}

void Selectable::OnPointerDown(const PointerEvent&) { pressed = true; }
void Selectable::OnPointerUp(const PointerEvent&) { pressed = false; }
void Selectable::OnPointerEnter(const PointerEvent&) { hovered = true; }
void Selectable::OnPointerExit(const PointerEvent&) { hovered = false; }

void Selectable::OnDisable()
{
    // Flags left set would show a stale press or hover when the element is enabled again.
    pressed = false;
    hovered = false;
    if (Graphic* target = Target())
        target->SetStateTint(colors.normalColor);
}
