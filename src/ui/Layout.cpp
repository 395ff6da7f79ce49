/*
 * Turns corner-based positions into the anchor and centre that RectTransform::Place is given, and
 * builds the screens' recurring widgets on top of that. At and AtBottom look at the element's
 * parent to choose the anchor, so an element has to be parented before it is placed; Label and
 * Balance create theirs under the parent first and then go through At. VideoButton and CoinButton
 * are the same IconButton with a different colour, sprite and turn.
 */
#include "ui/Layout.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "ui/GameArt.h"
#include "ui/TextCurrency.h"

namespace Layout {

namespace {
constexpr float IconMargin = 22.0f;
constexpr float ButtonIconSize = 60.0f;
constexpr float NameMinSize = 30.0f; // 15 pixels on a 540 x 960 screen
constexpr float NameLineSpacing = 0.85f;
// The triangle sprite points up; a quarter turn clockwise makes it point right.
constexpr float QuarterTurnRight = -90.0f;
}

namespace {
// On a screen wider than 9:16 the canvas is wider than the reference frame: what sits straight
// on it keeps its place in the frame, which stays in the middle.
float FrameLeft(const RectTransform& element)
{
    const RectTransform* parent = element.parentRect();
    // Only a direct child of the canvas needs the shift: inside a panel, x is already measured
    // from the panel's own left edge. An element with no parent is treated like one in a panel.
    const bool onCanvas = parent && parent->gameObject->GetComponent<Canvas>();
    return onCanvas ? 0.5f : 0.0f;
}

float FrameShift(float anchorX) { return anchorX * -Screen::ReferenceWidth; }
}

void At(Component* element, glm::vec2 topLeft, glm::vec2 size)
{
    auto* rect = element->gameObject->GetComponent<RectTransform>();
    const float anchorX = FrameLeft(*rect);
    // The half sizes turn the corner into the centre. An element 200 wide at x = 40 lands at 40 -
    // 540 + 100 = -400 from the canvas's middle, or at 40 + 100 = 140 from a panel's left edge.
    rect->Place({anchorX, 0}, {topLeft.x + FrameShift(anchorX) + size.x * 0.5f, topLeft.y + size.y * 0.5f}, size);
}

void AtBottom(Component* element, glm::vec2 bottomLeft, glm::vec2 size)
{
    auto* rect = element->gameObject->GetComponent<RectTransform>();
    const float anchorX = FrameLeft(*rect);
    // Anchored to the bottom edge while y still runs down, so both terms are negative: 50 up and
    // 100 high puts the centre at -100.
    rect->Place({anchorX, 1}, {bottomLeft.x + FrameShift(anchorX) + size.x * 0.5f, -bottomLeft.y - size.y * 0.5f},
                size);
}

void Centred(Component* element, float top, glm::vec2 size)
{
    element->gameObject->GetComponent<RectTransform>()->Place({0.5f, 0}, {0, top + size.y * 0.5f}, size);
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, float size, glm::vec2 topLeft,
            glm::vec2 box, TextAnchor alignment)
{
    Text* label = UIFactory::CreateText(parent, name, text, size, UIPalette::TextLight, alignment);
    label->bold = true;
    label->shadowColor = UIPalette::Shadow;
    At(label, topLeft, box);
    return label;
}

Image* PlayMark(GameObject* parent, float size)
{
    Image* mark = UIFactory::CreateIcon(parent, "PlayMark", SpriteLibrary::Triangle(), size);
    mark->transform().localEulerAngles.z = QuarterTurnRight;
    return mark;
}

TextCurrency* Balance(GameObject* parent, const std::string& name, const Sprite& icon, bool premium, glm::vec2 topLeft,
                      float iconSize)
{
    Image* image = UIFactory::CreateIcon(parent, name + "Icon", icon, iconSize);
    At(image, topLeft, glm::vec2(iconSize));
    // The box is 1.2 icons high and starts 0.1 above the icon, so their middles line up. For an
    // icon of 84 the text size is about 54 and the box starts 100.8 right of the icon's left edge,
    // 243.6 wide.
    Text* value = Label(parent, name, "0", iconSize * 0.64f, {topLeft.x + iconSize * 1.2f, topLeft.y - iconSize * 0.1f},
                        {iconSize * 2.9f, iconSize * 1.2f});
    auto* currency = value->gameObject->AddComponent<TextCurrency>();
    currency->Text = value;
    currency->IsPremium = premium;
    return currency;
}

GameObject* SwitchState(GameObject* button, const char* name, const Sprite& icon, const Color& color)
{
    Image* state = UIFactory::CreateCircle(button, name, color, 84);
    // The disc lies over the button and must not take the press meant for it.
    state->raycastTarget = false;
    // Anchor and pivot are both the right middle, so the disc stays 24 from the right edge
    // whatever the button's width.
    state->rectTransform().Place({1, 0.5f}, {-24, 0}, {84, 84}, {1, 0.5f});
    UIFactory::CreateIcon(state->gameObject, "Icon", icon, 52);
    return state->gameObject;
}

void FitName(Text& label)
{
    label.bestFit = true;
    label.lineSpacing = NameLineSpacing;
    label.bestFitMinSize = NameMinSize;
    label.ellipsis = true;
}

void LabelAfterIcon(const Button& button, float iconRoom)
{
    UIFactory::LabelOf(button)->rectTransform().Stretch(iconRoom, 8, 20, 8);
}

namespace {
Button* IconButton(GameObject* parent, const std::string& name, const std::string& label, const Color& color,
                   const Sprite& sprite, float turn)
{
    Button* button = UIFactory::CreateButton(parent, name, label, color);
    Image* icon = UIFactory::CreateIcon(button->gameObject, "Icon", sprite, ButtonIconSize);
    icon->rectTransform().Place({0, 0.5f}, {IconMargin + ButtonIconSize * 0.5f, 0}, glm::vec2(ButtonIconSize));
    icon->transform().localEulerAngles.z = turn;
    // The icon spans 22 to 82 from the button's left edge; the same margin again after it starts
    // the label at 104.
    LabelAfterIcon(*button, 2 * IconMargin + ButtonIconSize);
    return button;
}
}

Button* VideoButton(GameObject* parent, const std::string& name, const std::string& label)
{
    return IconButton(parent, name, label, UIPalette::Purple, SpriteLibrary::Triangle(), QuarterTurnRight);
}

Button* CoinButton(GameObject* parent, const std::string& name, const std::string& price)
{
    return IconButton(parent, name, price, UIPalette::Orange, GameArt::Coin(), 0.0f);
}

}
