#pragma once
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/ColorBlock.h"

class Graphic;

// Base of the elements the player operates (buttons, fields, sliders): whether it can be used
// now, and the colour its target graphic takes for normal, hovered, pressed and disabled.
// It is usable when interactable is set and no CanvasGroup above it says otherwise.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    bool interactable = true;
    // False keeps it out of the keys' focus (buttons the game reaches by keys of its own).
    bool navigable = true;
    Graphic* targetGraphic = nullptr; // the Graphic on the same object when left empty
    ColorBlock colors;

    bool IsInteractable() const;
    bool IsPressed() const { return pressed && IsInteractable(); }
    bool IsHighlighted() const { return hovered && IsInteractable(); }
    // Puts the state's colour on the target graphic (before every drawing).
    virtual void UpdateVisualState();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnDisable() override;

    void References(ReferenceVisitor& v) override { v.Optional("targetGraphic", targetGraphic); }

protected:
    Graphic* Target() const;

private:
    // A disabled element fades all it shows, its label and icon too, by the disabled colour's
    // alpha: a bright label on a greyed button still reads as a button to press.
    void FadeContent(float alpha);

    bool pressed = false;
    bool hovered = false;
    float contentAlpha = 1.0f;
};
