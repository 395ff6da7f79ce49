/*
 * Passes a click on to the listeners only while the button is interactable, active and enabled.
 */
#include "engine/ui/Button.h"

void Button::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable() && isActiveAndEnabled())
        onClick.Invoke();
}
