/*
 * Builds the colour shop's objects in code and wires them to the components that run it. Build
 * makes the view and its panel component first, because the preview and the item builders write
 * their results into that panel. The swatches, the hint and the badges get their real state later,
 * from the panel's Setup. Positions are measured from the top left of the view, with y growing
 * downwards.
 */
#include "shop/ColorShopLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "progress/GameRanges.h"
#include "shop/ColorChangeItem.h"
#include "shop/ColorChangePanel.h"
#include "ui/GameArt.h"
#include "ui/Layout.h"
#include "world/ColorSettingsGlobal.h"

#include <algorithm>
#include <string>

namespace {

constexpr float Width = 1030.0f;
// Large enough to fill the card's upper part rather than leave a blank band at its foot.
constexpr glm::vec2 SwatchSize{290, 250};
constexpr float SwatchesTop = 90.0f;
constexpr int Columns = 5;
constexpr float ItemSize = 180.0f;
// The item size plus a gap of 16, used both across and down.
constexpr float ItemPitch = 196.0f;
constexpr float ItemsTop = 560.0f;

void BuildPreview(GameObject* view, ColorChangePanel& panel)
{
    Layout::Label(view, "TextPreview", "Your colour", 48, {0, 0}, {Width, 70}, TextAnchor::MiddleCenter);
    // Pointers to the panel's own fields, so the loop below fills Area1, Area2 and Area3 in that
    // order.
    Image** swatches[] = {&panel.Area1, &panel.Area2, &panel.Area3};
    // Four equal gaps around three swatches: (1030 - 870) / 4 = 40, which puts them at x = 40, 370
    // and 700 with 40 left at the right.
    const float gap = (Width - 3 * SwatchSize.x) / 4;
    for (int i = 0; i < 3; ++i) {
        // White is only a start; the panel's Setup gives the swatch its colour.
        Image* swatch = UIFactory::CreatePanel(view, "Area" + std::to_string(i + 1), Color::White());
        Layout::At(swatch, {gap + (SwatchSize.x + gap) * static_cast<float>(i), SwatchesTop}, SwatchSize);
        *swatches[i] = swatch;
    }
    const char* captions[] = {"Empty", "Growing", "Full"};
    for (int i = 0; i < 3; ++i)
        Layout::Label(view, std::string("TextArea") + std::to_string(i + 1), captions[i], 36,
                      {gap + (SwatchSize.x + gap) * static_cast<float>(i), SwatchesTop + SwatchSize.y + 6},
                      {SwatchSize.x, 50}, TextAnchor::MiddleCenter);
}

ColorChangeItem* BuildItem(GameObject* view, ColorChangePanel& panel, int index, const ColorSettings& colors)
{
    const glm::vec4& c = colors.colorAreaFull;
    Button* button =
        UIFactory::CreateButton(view, "ButtonColor" + std::to_string(index), "", Color(c.r, c.g, c.b, c.a));
    // The chosen colour's button is disabled but shows its colour in full; its badge says why.
    button->colors.disabledColor = Color::White();
    // Centres a full row: (1030 - 784 - 180) / 2 = 33, so the five columns start at 33, 229, 425,
    // 621 and 817. The whole-number division by Columns below picks the row: index 7 is column 2
    // of row 1, at (425, 756).
    const float left = (Width - ItemPitch * (Columns - 1) - ItemSize) / 2;
    Layout::At(button,
               {left + ItemPitch * static_cast<float>(index % Columns), ItemsTop + ItemPitch * (index / Columns)},
               glm::vec2(ItemSize));
    auto* item = button->gameObject->AddComponent<ColorChangeItem>();
    // Lets a choice made on this item refresh the whole panel, and not just its own button.
    item->Controller = &panel;
    item->Index = index;
    item->Button = button;

    // The shade, padlock and play mark share one parent, so the item shows or hides them with a
    // single object.
    RectTransform* lock = UIFactory::CreateRect(button->gameObject, "ObjLock");
    lock->Stretch();
    Image* shade = UIFactory::CreatePanel(lock->gameObject, "Shade", Color(0, 0, 0, 0.35f));
    shade->rectTransform().Stretch();
    // The shade covers the whole button, so it must let presses through to it.
    shade->raycastTarget = false;
    Image* padlock = UIFactory::CreateIcon(lock->gameObject, "Icon", GameArt::Lock(), 76);
    Layout::Centred(padlock, 22, {76, 76});
    Image* play = Layout::PlayMark(lock->gameObject, 44);
    Layout::Centred(play, 108, {44, 44});
    item->ObjLock = lock->gameObject;

    Image* chosen = UIFactory::CreateCircle(button->gameObject, "ObjSelected", UIPalette::Green, 68);
    // Pinned by its own top right corner to the button's, then moved 12 right and 12 up, so it
    // juts out over the edge.
    chosen->rectTransform().Place({1, 0}, {12, -12}, {68, 68}, {1, 0});
    chosen->raycastTarget = false;
    UIFactory::CreateIcon(chosen->gameObject, "Check", SpriteLibrary::Check(), 44);
    item->ObjSelected = chosen->gameObject;
    return item;
}

}

namespace ColorShopLayout {

GameObject* Build(GameObject* card, float top)
{
    RectTransform* view = UIFactory::CreateRect(card, "ObjColorsActive");
    view->Stretch(0, top, 0, 0);
    auto* panel = view->gameObject->AddComponent<ColorChangePanel>();
    BuildPreview(view->gameObject, *panel);
    panel->TextHint =
        Layout::Label(view->gameObject, "TextHint", "", 38, {0, ItemsTop - 90}, {Width, 64}, TextAnchor::MiddleCenter);
    panel->TextHint->color = UIPalette::TextMuted;
    const std::vector<ColorSettings>& palette = ColorSettingsGlobal::Instance()->Colors;
    // Colours past either limit get no button, whichever of the palette and the game's range is
    // shorter.
    const int count = std::min(static_cast<int>(palette.size()), GameRanges::Colours);
    for (int i = 0; i < count; ++i)
        panel->Items.push_back(BuildItem(view->gameObject, *panel, i, palette[static_cast<std::size_t>(i)]));
    return view->gameObject;
}

}
