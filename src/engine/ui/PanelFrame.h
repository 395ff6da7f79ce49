#pragma once

class Button;
class GameObject;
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
    Button* close = nullptr;     // empty when the panel is made without one
};
