#pragma once
#include "engine/render/Color.h"
#include "engine/render/TextAnchor.h"

#include <string>

#include <glm/vec2.hpp>

class Button;
class Canvas;
class GameObject;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Slider;
class Sprite;
class Text;
class World;
struct PanelFrame;

// Builds the common widgets in the flat look: rounded panels, big buttons with bold labels,
// icons, fields, lists and sliders. Each element is made centred in its parent with a default
// size; place it with its RectTransform (Place, Stretch, ...) afterwards.
class UIFactory {
public:
    static Canvas* CreateCanvas(World& world, const std::string& name, int sortingOrder = 0);
    // An empty element (a group to lay out, a container to show and hide).
    static RectTransform* CreateRect(GameObject* parent, const std::string& name);
    // A rounded rectangle; larger roundness makes smaller corners.
    static Image* CreatePanel(GameObject* parent, const std::string& name, const Color& color, float roundness = 1.0f);
    static Image* CreateImage(GameObject* parent, const std::string& name, const Sprite* sprite,
                              const Color& color = Color::White());
    static Image* CreateCircle(GameObject* parent, const std::string& name, const Color& color, float diameter);
    // One of the coloured icons (SpriteLibrary: "Coin", "Crystal", "Lock", "Star", ...).
    static Image* CreateIcon(GameObject* parent, const std::string& name, const Sprite& icon, float size);
    static Text* CreateText(GameObject* parent, const std::string& name, const std::string& text, float size,
                            const Color& color, TextAnchor alignment = TextAnchor::MiddleCenter);
    // A rounded button with a bold white label in a child "Text".
    static Button* CreateButton(GameObject* parent, const std::string& name, const std::string& label,
                                const Color& color);
    static Text* LabelOf(const Button& button);
    // A white rounded field with children "Text", "Placeholder" and a caret.
    static InputField* CreateInputField(GameObject* parent, const std::string& name, const std::string& placeholder);
    // A vertical list: children "Viewport" (clipping) and "Viewport/Content", which stacks rows
    // top-down and grows with them; add rows to ContentOf(...).
    static ScrollRect* CreateScrollView(GameObject* parent, const std::string& name, const Color& background);
    static GameObject* ContentOf(const ScrollRect& scroll);
    // A bar with children "Fill Area/Fill" and "Handle Slide Area/Handle".
    static Slider* CreateSlider(GameObject* parent, const std::string& name, const Color& fill);
    // A bar whose "Fill" child shows a share (Image with a horizontal fill amount).
    static Image* CreateProgressBar(GameObject* parent, const std::string& name, const Color& back, const Color& fill);
    // A panel in the common look (see PanelFrame): children "Card", "Card/TextTitle" and, when
    // withClose, "Card/ButtonClose". The card is cardSize large, centred on the screen.
    static PanelFrame CreatePanelFrame(GameObject* parent, const std::string& name, const std::string& title,
                                       glm::vec2 cardSize, bool withClose = true);
    // The common look's round red close button "ButtonClose" in the card's top-right corner, for
    // a screen whose card is not made by CreatePanelFrame.
    static Button* CreateCloseButton(GameObject* card);
};
