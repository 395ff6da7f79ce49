#pragma once
#include "engine/core/GameObject.h"

class Button;
class Image;
class Text;

// The parts of a panel in the common look (UIFactory::CreatePanelFrame): a full-screen dimmed
// backdrop that keeps the pointer off what lies under it, a rounded card in its middle, the title
// at the top of the card and a round close button in the card's top-right corner. The panel's
// own widgets go into the card.
struct PanelFrame {
    GameObject* panel = nullptr; // the backdrop; its object is the one shown and hidden
    Image* card = nullptr;
    Text* title = nullptr;
    Button* close = nullptr; // empty when the panel is made without one

    // Hides the panel, then adds its behaviour: a behaviour added to a shown panel would wake
    // (Awake, OnEnable) while the rest of the panel is still being built.
    template <class Behaviour>
    Behaviour* AddHiddenBehaviour() const
    {
        panel->SetActive(false);
        return panel->AddComponent<Behaviour>();
    }
};
