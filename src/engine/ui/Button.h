#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

// Runs its click listeners when tapped while interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};
