#pragma once
#include "engine/render/TextAnchor.h"

#include <string>

#include <glm/vec2.hpp>

class Button;
struct Color;
class Component;
class GameObject;
class Image;
class Sprite;
class Text;
class TextCurrency;

// Placement and the recurring widgets of the game's screens, on top of UIFactory. Positions are
// reference units (1080 x 1920), y down.
namespace Layout {

// By the element's top-left corner, from the parent's top-left corner. Straight on a canvas,
// x counts from the left of the 1080-wide reference frame, kept in the middle of wider screens.
void At(Component* element, glm::vec2 topLeft, glm::vec2 size);
// By the element's bottom-left corner, from the parent's bottom-left corner (y up): what sits
// low on the screen stays where a thumb reaches on every screen shape.
void AtBottom(Component* element, glm::vec2 bottomLeft, glm::vec2 size);
// Centred horizontally in the parent, by the element's top edge.
void Centred(Component* element, float top, glm::vec2 size);

Text* Label(GameObject* parent, const std::string& name, const std::string& text, float size, glm::vec2 topLeft,
            glm::vec2 box, TextAnchor alignment = TextAnchor::MiddleLeft);
// A white play triangle, the mark of everything paid by a video.
Image* PlayMark(GameObject* parent, float size);
// A purple button with the play mark before its label.
Button* VideoButton(GameObject* parent, const std::string& name, const std::string& label);
// An orange button with a coin before the price.
Button* CoinButton(GameObject* parent, const std::string& name, const std::string& price);
// A balance: the coin or crystal icon and, right of it, the label that follows the balance.
TextCurrency* Balance(GameObject* parent, const std::string& name, const Sprite& icon, bool premium, glm::vec2 topLeft,
                      float iconSize = 84.0f);
// A switch's state at the right of its button: a tick or a cross on a coloured disc.
GameObject* SwitchState(GameObject* button, const char* name, const Sprite& icon, const Color& color);
// A player's name (up to 32 characters) kept in its box: it shrinks to fit, down to a readable
// size, on two close lines at most; a word still too long there ends in "…".
void FitName(Text& label);
// Makes room for an icon at the left of a button's label.
void LabelAfterIcon(const Button& button, float iconRoom);

}
