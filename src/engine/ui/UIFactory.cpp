/*
 * Assembles widgets from plain scene objects: each gets a RectTransform first, then a graphic,
 * then a behaviour component that is handed pointers to the rects and graphics it works with. The
 * larger widgets are composed from the smaller calls, so a change to CreatePanel reaches buttons,
 * fields, scroll views, sliders, bars and framed panels alike. Nothing is kept here between calls;
 * the returned pointers are for the caller to place and wire.
 */
#include "engine/ui/UIFactory.h"

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPalette.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {
constexpr float PanelTitleHeight = 150.0f;
constexpr float PanelCloseSize = 120.0f;
// Counts twice: as the close button's offset from the card's corner, and in the room kept free
// beside the title.
constexpr float PanelCloseInset = 20.0f;

// The parent must not be null, since its world creates the object. The RectTransform is added
// before returning, so callers can size the element at once.
GameObject* NewElement(GameObject* parent, const std::string& name)
{
    GameObject* object = parent->world().CreateGameObject(name, parent);
    object->layer = "UI";
    object->AddComponent<RectTransform>();
    return object;
}
}

// Made without a parent, so UITree takes it as an outermost canvas and draws it in order of
// sortingOrder, higher values later and therefore on top.
Canvas* UIFactory::CreateCanvas(World& world, const std::string& name, int sortingOrder)
{
    GameObject* object = world.CreateGameObject(name);
    object->layer = "UI";
    auto* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

RectTransform* UIFactory::CreateRect(GameObject* parent, const std::string& name)
{
    return NewElement(parent, name)->GetComponent<RectTransform>();
}

Image* UIFactory::CreatePanel(GameObject* parent, const std::string& name, const Color& color, float roundness)
{
    // One shared sprite serves all panels; colour and corner size are set on the Image, never on
    // the sprite.
    Image* image = CreateImage(parent, name, &SpriteLibrary::RoundedRect(), color);
    image->type = Image::Type::Sliced;
    image->pixelsPerUnitMultiplier = roundness;
    return image;
}

// The sprite may be nullptr: the frame's backdrop and the field's caret are made that way, with a
// colour alone.
Image* UIFactory::CreateImage(GameObject* parent, const std::string& name, const Sprite* sprite, const Color& color)
{
    auto* image = NewElement(parent, name)->AddComponent<Image>();
    image->sprite = sprite;
    image->color = color;
    return image;
}

Image* UIFactory::CreateCircle(GameObject* parent, const std::string& name, const Color& color, float diameter)
{
    Image* image = CreateImage(parent, name, &SpriteLibrary::Circle(), color);
    image->rectTransform().sizeDelta = {diameter, diameter};
    return image;
}

Image* UIFactory::CreateIcon(GameObject* parent, const std::string& name, const Sprite& icon, float size)
{
    Image* image = CreateImage(parent, name, &icon);
    // The box below is square whatever the icon's proportions, so a wide or tall icon must keep
    // its own.
    image->preserveAspect = true;
    // Leaves the pointer to what lies behind, such as the round button under the cross in
    // CreateCloseButton.
    image->raycastTarget = false;
    image->rectTransform().sizeDelta = {size, size};
    return image;
}

Text* UIFactory::CreateText(GameObject* parent, const std::string& name, const std::string& text, float size,
                            const Color& color, TextAnchor alignment)
{
    auto* label = NewElement(parent, name)->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = alignment;
    // Text fills its parent unless the caller sets the rectangle again, as CreateButton does for
    // margins and CreatePanelFrame for a fixed title strip.
    label->rectTransform().Stretch();
    return label;
}

Button* UIFactory::CreateButton(GameObject* parent, const std::string& name, const std::string& label,
                                const Color& color)
{
    Image* background = CreatePanel(parent, name, color);
    background->rectTransform().sizeDelta = {420, 140};
    auto* button = background->gameObject->AddComponent<Button>();
    button->targetGraphic = background;
    // LabelOf finds the label by this child name, so the two must change together.
    Text* text = CreateText(background->gameObject, "Text", label, 52, UIPalette::TextLight);
    text->bold = true;
    text->bestFit = true;
    text->shadowColor = UIPalette::Shadow;
    // Replaces the full stretch from CreateText. At the default 420 x 140 the label gets 372 x
    // 124, and bestFit works within that.
    text->rectTransform().Stretch(24, 8, 24, 8);
    return button;
}

// Gives nullptr when there is no child "Text" or it carries no Text component; a button from
// CreateCloseButton is such a case.
Text* UIFactory::LabelOf(const Button& button)
{
    GameObject* child = button.gameObject->Find("Text");
    return child ? child->GetComponent<Text>() : nullptr;
}

InputField* UIFactory::CreateInputField(GameObject* parent, const std::string& name, const std::string& placeholder)
{
    Image* background = CreatePanel(parent, name, UIPalette::Field, 1.5f);
    background->rectTransform().sizeDelta = {640, 120};
    // The mask sits on the field's own object, so the unwrapped text, the hint and the caret are
    // all cut at the field's edge.
    background->gameObject->AddComponent<RectMask>();
    auto* field = background->gameObject->AddComponent<InputField>();
    field->targetGraphic = background;
    field->colors.highlightedColor = Color::White();
    Text* hint = CreateText(background->gameObject, "Placeholder", placeholder, 46, UIPalette::TextMuted,
                            TextAnchor::MiddleLeft);
    hint->wrap = false;
    hint->rectTransform().Stretch(32, 0, 32, 0);
    Text* text = CreateText(background->gameObject, "Text", "", 46, UIPalette::TextDark, TextAnchor::MiddleLeft);
    text->wrap = false;
    text->bestFit = false; // a long entry scrolls under its caret rather than shrinking
    text->rectTransform().Stretch(32, 0, 32, 0);
    // A child of the text rather than of the field, so its position is relative to the text's
    // rectangle and follows when that moves.
    Image* caret = CreateImage(text->gameObject, "Caret", nullptr, UIPalette::Blue);
    caret->raycastTarget = false;
    field->textComponent = text;
    field->placeholder = hint;
    field->caret = caret;
    // Comes last because the graphic, texts and caret must be assigned before the look is worked
    // out from them.
    field->UpdateVisualState();
    return field;
}

ScrollRect* UIFactory::CreateScrollView(GameObject* parent, const std::string& name, const Color& background)
{
    Image* back = CreatePanel(parent, name, background);
    back->rectTransform().sizeDelta = {800, 900};
    auto* scroll = back->gameObject->AddComponent<ScrollRect>();
    RectTransform* viewport = CreateRect(back->gameObject, "Viewport");
    viewport->Stretch(16, 16, 16, 16);
    viewport->gameObject->AddComponent<RectMask>();
    RectTransform* content = CreateRect(viewport->gameObject, "Content");
    // y runs downwards, so these anchors span the viewport's top edge: the width follows the
    // viewport (768 at the default 800, less 16 a side) and the height starts at 0. With the pivot
    // on the top edge too, added rows extend the list downwards and leave its top in place.
    content->anchorMin = {0, 0};
    content->anchorMax = {1, 0};
    content->pivot = {0.5f, 0.0f};
    content->sizeDelta = {0, 0};
    content->anchoredPosition = {0, 0};
    auto* list = content->gameObject->AddComponent<VerticalLayoutGroup>();
    list->spacing = 16;
    list->fitContent = true;
    scroll->viewport = viewport;
    scroll->content = content;
    return scroll;
}

// nullptr when the scroll view has no content assigned.
GameObject* UIFactory::ContentOf(const ScrollRect& scroll)
{
    return scroll.content ? scroll.content->gameObject : nullptr;
}

Slider* UIFactory::CreateSlider(GameObject* parent, const std::string& name, const Color& fill)
{
    Image* back = CreatePanel(parent, name, UIPalette::PanelLight, 2.0f);
    back->rectTransform().sizeDelta = {640, 36};
    auto* slider = back->gameObject->AddComponent<Slider>();
    slider->targetGraphic = back;
    RectTransform* fillArea = CreateRect(back->gameObject, "Fill Area");
    fillArea->Stretch();
    Image* fillImage = CreatePanel(fillArea->gameObject, "Fill", fill, 2.0f);
    fillImage->raycastTarget = false;
    // Starts empty: both x anchors are 0 and sizeDelta is 0, so the fill has the bar's full height
    // and no width.
    RectTransform& fillRect = fillImage->rectTransform();
    fillRect.anchorMin = {0, 0};
    fillRect.anchorMax = {0, 1};
    fillRect.pivot = {0, 0.5f};
    fillRect.sizeDelta = {0, 0};
    RectTransform* handleArea = CreateRect(back->gameObject, "Handle Slide Area");
    handleArea->Stretch();
    // At 76 on a bar 36 high, the handle stands out 20 above and 20 below.
    Image* handle = CreateCircle(handleArea->gameObject, "Handle", Color::White(), 76);
    // Like the fill, the handle lets the pointer through to the background, whose object carries
    // the Slider.
    handle->raycastTarget = false;
    handle->rectTransform().anchorMin = {0, 0.5f};
    handle->rectTransform().anchorMax = {0, 0.5f};
    slider->fillRect = &fillRect;
    slider->handleRect = &handle->rectTransform();
    slider->UpdateVisualState();
    return slider;
}

// Returns the fill, not the bar, since the fill is what shows the share. To move or resize the
// whole bar, go to the fill's parent; at the default size the fill is 628 x 36 inside it.
Image* UIFactory::CreateProgressBar(GameObject* parent, const std::string& name, const Color& back, const Color& fill)
{
    Image* bar = CreatePanel(parent, name, back, 2.0f);
    bar->rectTransform().sizeDelta = {640, 48};
    Image* fillImage = CreatePanel(bar->gameObject, "Fill", fill, 2.0f);
    fillImage->raycastTarget = false;
    fillImage->fillMethod = Image::FillMethod::Horizontal;
    fillImage->rectTransform().Stretch(6, 6, 6, 6);
    return fillImage;
}

PanelFrame UIFactory::CreatePanelFrame(GameObject* parent, const std::string& name, const std::string& title,
                                       glm::vec2 cardSize, bool withClose)
{
    PanelFrame frame;
    Image* backdrop = CreateImage(parent, name, nullptr, UIPalette::Backdrop);
    backdrop->rectTransform().Stretch();
    // The backdrop's object is the whole panel: deactivating it takes the card and its children
    // off the screen too.
    frame.panel = backdrop->gameObject;
    frame.card = CreatePanel(frame.panel, "Card", UIPalette::Panel);
    frame.card->rectTransform().sizeDelta = cardSize;
    // Gaps holds what the reference screen leaves around the card. A card 100 wider than the
    // reference gives 0 there, not -100.
    frame.card->gameObject->AddComponent<ScaleToFit>()->Gaps =
        glm::max(glm::vec2(Screen::ReferenceWidth, Screen::ReferenceHeight) - cardSize, glm::vec2(0.0f));
    frame.title = CreateText(frame.card->gameObject, "TextTitle", title, 64, UIPalette::TextLight);
    frame.title->bold = true;
    frame.title->bestFit = true;
    frame.title->wrap = false; // a long title shrinks on its one line
    frame.title->shadowColor = UIPalette::Shadow;
    // Taken off both sides, although the button is only on the right, to keep the title centred. A
    // card 900 wide leaves the title 900 - 280 - 40 = 580 with a close button and 860 without.
    const float closeRoom = withClose ? PanelCloseSize + PanelCloseInset : 0.0f;
    frame.title->rectTransform().Place({0.5f, 0.0f}, {0.0f, 0.0f}, {cardSize.x - 2 * closeRoom - 40, PanelTitleHeight},
                                       {0.5f, 0.0f});
    if (withClose)
        frame.close = CreateCloseButton(frame.card->gameObject);
    return frame;
}

Button* UIFactory::CreateCloseButton(GameObject* card)
{
    Image* close = CreateCircle(card, "ButtonClose", UIPalette::Red, PanelCloseSize);
    // Anchor and pivot are both the top-right corner, so a negative x moves the button left into
    // the card and a positive y moves it down.
    close->rectTransform().Place({1.0f, 0.0f}, {-PanelCloseInset, PanelCloseInset}, glm::vec2(PanelCloseSize),
                                 {1.0f, 0.0f});
    auto* button = close->gameObject->AddComponent<Button>();
    button->targetGraphic = close;
    Image* cross = CreateIcon(close->gameObject, "Cross", SpriteLibrary::Cross(), PanelCloseSize * 0.5f);
    cross->color = UIPalette::TextLight;
    return button;
}
